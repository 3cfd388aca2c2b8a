#include "game/FailScript.h"

#include "common/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

// Needs an exact match with the collider's own object name; GameLoose ignores repeated losses.
void FailScript::OnTriggerEnter(engine::Collider* other) {
  if (other && other->gameObject()->name == kWater) GameManager::Instance().GameLoose(0);
}
