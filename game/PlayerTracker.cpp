/*
 * Chooses the camera's target anew each frame; a character marked inside a vehicle but without a
 * targetCar is followed itself.
 */
#include "game/PlayerTracker.h"

#include "platform/engine/GameObject.h"

void PlayerTracker::Update() {
  if (!camTarget || !playerController) return;
  const vehicle::CarMotor* car = playerController->insideVehicle ? playerController->targetCar.get() : nullptr;
  camTarget->target = car ? car->transform() : playerController->transform();
}
