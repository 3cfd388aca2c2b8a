#pragma once
// The base of every pedestrian (citizen, follower, worker): it wires the body — navigation agent,
// rigid body, capsule, walker and navigation, animation controller, the layer "Gajos" — and keeps
// the list of the pedestrians that are in the scene.
#include "platform/animation/Animator.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace engine {
class CapsuleCollider;
}

namespace crowd {

class WalkerAI;

/// A pedestrian.
class Gajo : public engine::MonoBehaviour {
 public:
  /// The walker of the same object.
  engine::Ref<WalkerAI> walker;
  /// The animation controller of the same object.
  engine::Ref<engine::Animator> anim;
  /// The capsule of the same object.
  engine::Ref<engine::CapsuleCollider> capsule;

  /// Drops the body onto the terrain and gives it its agent, body, capsule, walker, controller and layer.
  void initializeGajo();
  /// Every pedestrian on an active object, in the order they became active.
  static const std::vector<Gajo*>& All();

  /// Joins All().
  void OnEnable() override;
  /// Leaves All().
  void OnDisable() override;

 protected:
  Gajo() = default;
  Gajo(const Gajo& other) : engine::MonoBehaviour(other) {}
};

}  // namespace crowd
