/*
 * Ends a parking level a second after the player's vehicle enters: the entry only schedules
 * complete, which does the work.
 */
#include "game/ParkingController_Fire.h"

#include "common/GameManager.h"
#include "game/ContactTag.h"
#include "game/Tarro_GameController.h"
#include "platform/vehicle/VehicleController.h"

void ParkingController_Fire::OnTriggerEnter(engine::Collider* other) {
  if (ContactTag::Is(other, "Player")) Invoke("complete", kCompleteSeconds, &ParkingController_Fire::complete);
}

void ParkingController_Fire::complete() {
  // The win is counted before TaskComplete. Without a controller this part is skipped, yet the
  // vehicle is still held and the objective completed.
  if (Tarro_GameController* controller = Tarro_GameController::instance.get()) {
    controller->DisableAudio();
    controller->UpdateLevel();
  }
  if (auto* car = vehicle::VehicleController::current.get())
    if (engine::Rigidbody* body = car->Rigid()) body->SetIsKinematic(true);
  GameManager::Instance().TaskComplete();
}
