/*
 * Turns a side camera on when a collider tagged Player enters the trigger and off when it leaves,
 * chiming at both.
 */
#include "game/CheckTrigger.h"

#include "platform/engine/Debug.h"
#include "platform/physics/Collider.h"

namespace {
constexpr const char* kPlayerTag = "Player";
}  // namespace

void CheckTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other->CompareTag(kPlayerTag)) return;
  Chime();
  SetEnabled(false);
  if (Side_Camera) Side_Camera->SetActive(true);
}

void CheckTrigger::OnTriggerExit(engine::Collider* other) {
  if (!other->CompareTag(kPlayerTag)) return;
  engine::Debug::Log("************ TAXI ***************");
  Chime();
  SetEnabled(false);
  if (Side_Camera) Side_Camera->SetActive(false);
}

void CheckTrigger::Chime() {
  // With either one unset the crossing is silent, but the camera still switches.
  if (AS && AC) AS->PlayOneShot(AC, 1);
}
