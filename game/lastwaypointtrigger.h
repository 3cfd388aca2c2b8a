#pragma once
// The trigger at the end of a scripted fire truck's path: the truck (tag "removalfiretruck")
// arriving turns the water on (automovetoremovefire::startwatergun of the mover created last).
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

/// The end of a scripted truck's path.
class lastwaypointtrigger : public engine::MonoBehaviour {
 public:
  /// Not read.
  engine::Ref<engine::GameObject> trgr;

  /// Something arrived: a scripted truck starts the water.
  void OnTriggerEnter(engine::Collider* other) override;
};
