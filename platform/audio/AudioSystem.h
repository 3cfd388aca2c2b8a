#pragma once
// Audio's part of the frame: in the animation step every enabled source's clock advances by the
// frame's game time, unless all audio is paused.
#include "platform/engine/EngineSystem.h"

#include <vector>

namespace engine {

class AudioSource;

/// Advances the enabled audio sources each frame.
class AudioSystem final : public EngineSystem {
 public:
  void AnimationStep(float dt) override;
  /// Forgets the sources and unpauses audio at full volume (a fresh engine).
  void Reset() override;

  /// Starts advancing source (called when it is enabled).
  void Add(AudioSource* source);
  /// Stops advancing source (called when it is disabled or destroyed).
  void Remove(AudioSource* source);
  /// The enabled sources, in the order they were enabled (null where one went this frame).
  const std::vector<AudioSource*>& sources() const { return sources_; }

 private:
  std::vector<AudioSource*> sources_;
  bool holes_ = false;
};

}  // namespace engine
