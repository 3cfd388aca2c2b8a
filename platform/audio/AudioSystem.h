#pragma once
// Audio's part of the frame: in the animation step every enabled source's clock advances by the
// frame's game time, unless all audio is paused; in a session with a sound card the mixer then tops
// up the device's queue from the sources, heard from the enabled audio listener.
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/EngineSystem.h"

#include <vector>

namespace engine {

class AudioSource;

/// Advances the enabled audio sources each frame and makes them audible when a device is open.
class AudioSystem final : public EngineSystem {
 public:
  /// Output frames per second.
  static constexpr int kRate = 44100;
  /// How far ahead of the device the mixer keeps its queue, in seconds: long enough to ride out a
  /// slow frame, short enough that a sound follows its cause without a noticeable lag.
  static constexpr double kQueueAhead = 0.1;

  /// The engine's audio system, added on first use.
  static AudioSystem& Get();

  void AnimationStep(float dt) override;
  /// Forgets the sources and unpauses audio at full volume (a fresh engine); the device stays open.
  void Reset() override;

  /// Opens the sound card for a windowed session, or stays silent for a headless one; either way
  /// one info line says which.
  void StartOutput(bool headless);
  /// Closes the sound card.
  void StopOutput();
  /// True while sound goes to a device.
  bool audible() const { return output_.isOpen(); }

  /// Starts advancing source (called when it is enabled).
  void Add(AudioSource* source);
  /// Stops advancing source (called when it is disabled or destroyed).
  void Remove(AudioSource* source);
  /// The enabled sources, in the order they were enabled (null where one went this frame).
  const std::vector<AudioSource*>& sources() const { return sources_; }
  /// Where the scene is heard from: the enabled audio listener, else the origin facing +z.
  Ear ListenerEar() const;
  /// Mixes frames stereo frames of the sources as heard now into out (what the device is sent).
  void Mix(float* out, int frames);

 private:
  void Compact();

  std::vector<AudioSource*> sources_;
  bool holes_ = false;
  AudioMixer mixer_{kRate};
  AudioOutput output_;
  std::vector<float> buffer_;  // reused by AnimationStep
};

}  // namespace engine
