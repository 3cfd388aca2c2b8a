#pragma once
// A citizen's gaze: while it interacts, it turns its body towards its partner until the two stand
// face to face ("frente_a_frente"), and then keeps it aligned.
#include "platform/animation/Animator.h"
#include "platform/engine/Math.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace crowd {

class GajoCitizen;

/// Gaze and body turning of a citizen.
class LookAt : public engine::MonoBehaviour {
 public:
  /// The head (the child "Head"), when the body has one.
  engine::Ref<engine::Transform> head;
  /// The citizen's controller.
  engine::Ref<engine::Animator> anim;
  /// The citizen.
  engine::Ref<GajoCitizen> gajo;
  /// Turning speed while snapping, degrees per second.
  float speed = 0.5f;
  /// Horizontal direction to the partner.
  engine::Vector3 targetDir{0, 0, 0};
  /// True while the body still turns towards the partner.
  bool isRotating = false;
  /// How far the body still has to turn (about minus the distance when facing the partner), or 999.
  float dotOrientacoes = 999;

  /// Turns the body towards the interaction partner (called every frame while interacting).
  void rotateBodyToPartner();
  /// Measures the turn left and sets the turning speed and the face-to-face flag.
  void determinesOrientation();
  /// Once face to face, aligns the body with the partner.
  void snapToInteractor(float dotOrientacoes);

  /// Only the body's height is frozen from now on; takes the citizen and its controller.
  void Start() override;
  /// While turning towards a partner, the turning animation moves the body.
  void OnAnimatorMove() override;

 private:
  GajoCitizen* partner() const;
};

}  // namespace crowd
