#pragma once
// A pick-up zone: when the player's vehicle drives in, a chime plays and a side camera shows the
// scene; when it drives out, the chime plays again and the side camera goes. The component
// switches itself off at each, but as a trigger zone it still hears the vehicle come and go.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <memory>

/// The side camera of a pick-up zone.
class CheckTrigger : public engine::MonoBehaviour {
 public:
  /// The sound source the chime plays on.
  engine::Ref<engine::AudioSource> AS;
  /// The chime.
  std::shared_ptr<const engine::AudioClip> AC;
  /// The side camera's object.
  engine::Ref<engine::GameObject> Side_Camera;

  /// A body tagged "Player" came in: chime, switch off, side camera on.
  void OnTriggerEnter(engine::Collider* other) override;
  /// A body tagged "Player" left: print, chime, switch off, side camera off.
  void OnTriggerExit(engine::Collider* other) override;

 private:
  void Chime();
};
