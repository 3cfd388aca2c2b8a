/*
 * Ends a parking level in two steps: the entry swaps controls and vehicle camera for the
 * celebration and pauses the timer, and levelWin, a second later, clears the celebration and shows
 * the panel. The win is counted in that second step.
 */
#include "game/Parking_Complete.h"

#include "common/GameManager.h"
#include "game/ContactTag.h"
#include "game/OptionalObject.h"
#include "game/Tarro_GameController.h"
#include "game/VehicleSound.h"
#include "platform/engine/Debug.h"
#include "platform/vehicle/VehicleController.h"

namespace {
constexpr auto SetActive = OptionalObject::SetActive;

void SilenceVehicle() {
  if (auto* car = vehicle::VehicleController::current.get()) VehicleSound::Silence(car->gameObject());
}
}  // namespace

void Parking_Complete::OnTriggerEnter(engine::Collider* other) {
  if (!ContactTag::Is(other, "Player")) return;
  Invoke("levelWin", kWinSeconds, &Parking_Complete::levelWin);
  SetActive(dravocanvas, false);
  SetActive(DravoCam, false);
  SetActive(Celebrations_cam, true);
  SetActive(Celebrations, true);
  SilenceVehicle();
  if (Tarro_GameController::instance) GameManager::Instance().PauseTimer();
}

void Parking_Complete::levelWin() {
  engine::Debug::Log("11");
  SetActive(dravocanvas, true);
  SetActive(Celebrations, false);
  SetActive(Celebrations_cam, false);
  if (Win) Win->gameObject()->SetActive(true);
  Tarro_GameController* controller = Tarro_GameController::instance.get();
  if (controller) SetActive(controller->Game_Elements.LevelComplete, true);
  // Looks up the current vehicle again, so the one in use by now is silenced.
  SilenceVehicle();
  if (!controller) return;
  controller->UpdateLevel();
  // With no objective left, TaskComplete is not called again. The freeze comes last, once the win
  // is counted and the objective done.
  if (GameManager::Instance().Objectives >= 1) GameManager::Instance().TaskComplete();
  controller->FreezeBehindPanel();
}
