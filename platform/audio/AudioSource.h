#pragma once
// A sound emitter: a clip played from start to end (or looping) on game time at its pitch, one-shot
// sounds on top, a volume and a priority. A source that plays on wake starts each time it becomes active
// and enabled, and every sound stops when it is disabled, so an object "sounds while active".
#include "platform/audio/AudioClip.h"
#include "platform/engine/Behaviour.h"

#include <memory>
#include <vector>

namespace engine {

/// Plays clips on its object.
class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  /// Copies the settings; the copy is silent until it plays.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  /// The clip Play plays.
  std::shared_ptr<const AudioClip> clip;
  /// Whether the clip starts over at its end.
  bool loop = false;
  /// Whether the clip plays each time the source becomes active and enabled.
  bool playOnAwake = true;
  /// Playback speed and pitch multiplier (1 plays the clip as recorded); a vehicle's engine sets it from its revs.
  float pitch = 1.0f;
  /// 0 sounds the same everywhere (music, the HUD); 1 is heard from where the object stands, fading
  /// with distance and panned; values between blend the two.
  float spatialBlend = 0.0f;
  /// Within this distance of the listener a positioned source is at full volume; beyond it the
  /// volume falls as minDistance / distance.
  float minDistance = 1.0f;
  /// Beyond this distance a positioned source is silent.
  float maxDistance = 500.0f;

  /// Volume in [0, 1].
  float volume() const { return volume_; }
  /// Sets the volume (clamped to [0, 1]).
  void SetVolume(float v);
  /// Priority from 0 (most important) to 256; 128 by default.
  int priority() const { return priority_; }
  /// Sets the priority (clamped to [0, 256]).
  void SetPriority(int p);

  /// Plays clip from its start (again, if it was playing); a disabled source is logged and stays silent.
  void Play();
  /// Plays c once on top of whatever plays, at volumeScale times the source's volume.
  void PlayOneShot(std::shared_ptr<const AudioClip> c, float volumeScale = 1.0f);
  /// Stops the clip and every one-shot.
  void Stop();
  /// True while the clip or a one-shot plays (also while audio is paused).
  bool isPlaying() const { return playing_ || !oneShots_.empty(); }
  /// Seconds into the clip.
  float time() const { return time_; }
  /// Number of one-shots still sounding.
  int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  friend class AudioMixer;
  struct OneShot {
    std::shared_ptr<const AudioClip> clip;
    float volumeScale;
    float elapsed;
    double cursor = 0;  // samples of the clip the mixer has played
  };
  void Advance(float dt);

  float volume_ = 1.0f;
  int priority_ = 128;
  bool playing_ = false;
  float time_ = 0.0f;
  std::vector<OneShot> oneShots_;
  double cursor_ = 0;  // samples of clip the mixer has played since Play
  int slot_ = -1;  // index in the audio system's list while enabled
};

}  // namespace engine
