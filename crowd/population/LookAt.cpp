/*
 * Turns an interacting citizen until it faces its partner. Start caches the citizen and the
 * animator; until then partner() gives null and the turning methods do nothing.
 * rotateBodyToPartner leads: determinesOrientation measures the facing and sets isRotating, the
 * navigation makes one rotation step while that is true, and snapToInteractor straightens the body
 * once the animator's face-to-face flag is set. OnAnimatorMove applies the animator's target pose
 * during a turn.
 */
#include "crowd/population/LookAt.h"

#include "crowd/minds/BehaviorAI.h"
#include "crowd/minds/InteractionHandler.h"
#include "crowd/population/GajoCitizen.h"
#include "crowd/population/Navigation.h"
#include "crowd/population/WalkerAI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"

namespace crowd {

using engine::Vector3;
namespace Vec3 = engine::Vec3;

namespace {
const int kFaceToFace = engine::Animator::StringToHash("frente_a_frente");
// Marks a partner behind, or two bodies turning away from each other.
constexpr float kBehind = 999;
}  // namespace

void LookAt::Start() {
  if (auto* body = GetComponent<engine::Rigidbody>()) body->SetConstraints(engine::RigidbodyConstraints::FreezePositionY);
  gajo = GetComponent<GajoCitizen>();
  anim = GetComponent<engine::Animator>();
}

GajoCitizen* LookAt::partner() const {
  const GajoCitizen* g = gajo.get();
  const BehaviorAI* mind = g ? g->behavior.get() : nullptr;
  const InteractionHandler* handler = mind ? mind->Interacao() : nullptr;
  return handler && handler->isInteracting ? handler->interactingPartner() : nullptr;
}

void LookAt::rotateBodyToPartner() {
  const GajoCitizen* other = partner();
  if (!other) return;
  determinesOrientation();
  if (isRotating) {
    const WalkerAI* w = gajo->walker.get();
    if (Navigation* nav = w ? w->navigation() : nullptr)
      nav->makeOneRotationStep(other->transform()->position() - transform()->position());
  } else if (anim) {
    anim->speed = 1;
  }
  snapToInteractor(dotOrientacoes);
}

void LookAt::determinesOrientation() {
  const GajoCitizen* other = partner();
  engine::Animator* a = anim.get();
  if (!other || !a) return;
  const engine::Transform* me = transform();
  const engine::Transform* them = other->transform();
  // Negative with the partner in front, positive behind, and not normalized, so it grows with
  // distance: 2 units straight ahead gives -2, 2 units behind gives 2.
  const float d = Vec3::Dot(me->forward(), me->position() - them->position());
  dotOrientacoes = d;
  if (d < -0.1f) {
    const float apart = Vec3::Distance(me->position() + 0.01f * me->forward(), them->position() + 0.01f * them->forward());
    if (apart > Vec3::Distance(me->position(), them->position())) dotOrientacoes = kBehind;
  }
  // Once the flag is true the three turning cases are passed over, so a finished turn stays
  // finished here until other code clears the flag.
  const bool faceToFace = a->GetBool(kFaceToFace);
  auto turning = [&](float playback) {
    a->speed = playback;
    isRotating = true;
    a->SetBool(kFaceToFace, false);
  };
  if (dotOrientacoes > 0 && !faceToFace)
    turning(2.5f);
  else if (dotOrientacoes > -0.925f && !faceToFace)
    turning(1.25f);
  else if (dotOrientacoes > -1.001f && !faceToFace)
    turning(1.05f);
  else {
    a->speed = 1;
    isRotating = false;
    a->SetBool(kFaceToFace, true);
  }
}

void LookAt::snapToInteractor(float d) {
  const GajoCitizen* other = partner();
  if (!other || !anim || !anim->GetBool(kFaceToFace)) return;
  engine::Transform* me = transform();
  const Vector3 to = other->transform()->position() - me->position();
  // Height is dropped so the body stays upright, and a partner straight above or below leaves no
  // direction to face.
  targetDir = {to.x, 0, to.z};
  if (targetDir == Vector3{0, 0, 0}) return;
  const engine::Quaternion facing = engine::Quat::LookRotation(targetDir);
  // A d of -2 turns the body in one step, as does kBehind; between -0.25 and 0.25 it creeps, by at
  // most 0.01 degrees in a 0.02 second frame.
  if (d < -0.25f || d > 0.25f) {
    me->SetRotation(facing);
    return;
  }
  speed = 0.5f;
  me->SetRotation(engine::Quat::RotateTowards(me->rotation(), facing, speed * engine::Time::deltaTime()));
}

void LookAt::OnAnimatorMove() {
  if (!isRotating || !partner() || !anim) return;
  transform()->SetPositionAndRotation(anim->targetPosition(), anim->targetRotation());
}

}  // namespace crowd
