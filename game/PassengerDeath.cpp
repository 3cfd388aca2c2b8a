/*
 * Turns a collision with the player into a delayed loss of the level. The passenger component is
 * disabled before the death state is set, and FailLevel follows by timer.
 */
#include "game/PassengerDeath.h"

#include "common/GameManager.h"
#include "game/ContactTag.h"
#include "game/Passenger.h"

void PassengerDeath::Start() { PassengerAnim = GetComponent<engine::Animator>(); }

void PassengerDeath::OnCollisionEnter(const engine::Collision& collision) {
  if (!ContactTag::Is(collision, "Player")) return;
  if (auto* passenger = GetComponent<Passenger>()) passenger->SetEnabled(false);
  if (PassengerAnim) PassengerAnim->SetInteger(Passenger::kState, Passenger::kDie);
  Invoke("FailLevel", kFailSeconds, &PassengerDeath::FailLevel);
}

void PassengerDeath::FailLevel() { GameManager::Instance().GameLoose(0); }
