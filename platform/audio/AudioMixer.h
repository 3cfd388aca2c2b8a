#pragma once
// The sound of the scene: every playing clip and one-shot of the enabled sources, each at its
// volume, pitch and, for positioned sources, its distance and side from the listener, summed under
// the master volume into stereo frames. When more sound at once than the mixer has voices for, the
// sources of highest priority (lowest number) win, the loudest first among equals. Mixing moves the
// sources' playback cursors on by what was heard; while audio is paused it gives silence and the
// cursors wait.
#include "platform/engine/Math.h"

#include <vector>

namespace engine {

class AudioSource;
class AudioClip;

/// Where the scene is heard from.
struct Ear {
  /// The listener's position.
  Vector3 position{0, 0, 0};
  /// The listener's right-hand direction (sounds there come from the right channel).
  Vector3 right{1, 0, 0};
};

/// Mixes audio sources into interleaved stereo frames.
class AudioMixer {
 public:
  /// Most sounds heard at once; the rest are skipped (and keep their place) until a voice is free.
  static constexpr int kVoices = 32;

  /// A mixer producing rate frames per second.
  explicit AudioMixer(int rate = 44100);

  /// Overwrites frames stereo frames at out (left, right, left, ...) with the sources heard from ear.
  void Mix(const std::vector<AudioSource*>& sources, const Ear& ear, float* out, int frames);
  /// Frames per second.
  int rate() const { return rate_; }
  /// Sounds mixed by the last Mix.
  int voicesLastMix() const { return voicesLastMix_; }

 private:
  struct Voice {
    AudioSource* source;
    const AudioClip* clip;
    double* cursor;
    bool loop;
    float left, right;  // channel gains
    int priority;
  };
  void Collect(const std::vector<AudioSource*>& sources, const Ear& ear);
  void Render(const Voice& v, float* out, int frames) const;

  int rate_;
  int voicesLastMix_ = 0;
  std::vector<Voice> voices_;  // reused by every Mix
};

}  // namespace engine
