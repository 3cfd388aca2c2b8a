/*
 * Checks the object's height on each physics step and, below the limit, moves it to the respawn
 * pose, logs the fall and tells the listeners.
 */
#include "platform/vehicle/FallGuard.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/vehicle/VehicleController.h"

namespace vehicle {

FallGuard::FallGuard(const FallGuard& other)
    : engine::MonoBehaviour(other), minHeight(other.minHeight), respawnPosition(other.respawnPosition),
      respawnRotation(other.respawnRotation) {}

void FallGuard::FixedUpdate() {
  const engine::Vector3 at = transform()->position();
  // The respawn position has to lie at or above minHeight, or the next step can find the vehicle
  // fallen again.
  if (at.y >= minHeight) return;
  if (auto* vehicle = GetComponent<VehicleController>())
    vehicle->PlaceAt(respawnPosition, respawnRotation);
  else
    transform()->SetPositionAndRotation(respawnPosition, respawnRotation);
  engine::Debug::Log(engine::Str("FallGuard: '", gameObject()->name, "' fell below the world at ", at,
                                 "; put back at ", respawnPosition));
  onFell.Invoke();
}

}  // namespace vehicle
