#pragma once
// The ears of the scene, and the global audio switches: pausing stops every source's clock and
// silences the mix. The listener enabled last is the one the scene is heard from (a camera's).
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {

/// The listener component and the global pause and volume.
class AudioListener : public Behaviour {
 public:
  /// True while all audio is paused.
  static bool pause() { return pause_; }
  /// Pauses or resumes all audio.
  static void SetPause(bool paused);
  /// The master volume in [0, 1].
  static float volume() { return volume_; }
  /// Sets the master volume (clamped to [0, 1]).
  static void SetVolume(float v);

  /// Becomes the listener the scene is heard from.
  void OnEnable() override;
  /// Stops being it.
  void OnDisable() override;

 private:
  friend class AudioSystem;
  static inline bool pause_ = false;
  static inline float volume_ = 1.0f;
  static inline Ref<AudioListener> active_;
};

}  // namespace engine
