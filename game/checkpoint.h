#pragma once
// A checkpoint that rings: every collision with it plays its own sound source.
#include "platform/audio/AudioSource.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

/// Sounds when hit.
class checkpoint : public engine::MonoBehaviour {
 public:
  /// Its own sound source.
  engine::Ref<engine::AudioSource> source;

  /// First frame: takes its sound source.
  void Start() override;
  /// Anything hit it: the sound plays.
  void OnCollisionEnter(const engine::Collision& collision) override;
};
