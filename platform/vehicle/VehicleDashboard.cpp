/*
 * Formats a vehicle's speed and gearbox state and writes them to the labels once a frame, for the
 * set target or else the active player vehicle.
 */
#include "platform/vehicle/VehicleDashboard.h"

#include "platform/engine/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSystem.h"

#include <cmath>

namespace vehicle {

std::string VehicleDashboard::SpeedText(const VehicleController& v) {
  const long kmh = std::lround(v.forwardSpeed());
  return engine::Str("Speed: ", kmh == 0 ? 0L : kmh, " km/h");  // no "-0" while creeping backwards
}

std::string VehicleDashboard::GearText(const VehicleController& v) {
  // Neutral is tested first because NGear is a flag apart from direction and gear; gears count
  // from 0, so index 2 shows as "3".
  const std::string gear = v.NGear ? "N" : v.direction() < 0 ? "R" : engine::Str(v.currentGear() + 1);
  return engine::Str("Gear: ", gear, v.semiAutomaticGear ? " (manual)" : " (auto)");
}

void VehicleDashboard::Update() {
  const VehicleController* v = target ? target.get() : VehicleSystem::ActivePlayer();
  if (!v) return;
  if (speedLabel) speedLabel->text = SpeedText(*v);
  if (gearLabel) gearLabel->text = GearText(*v);
}

}  // namespace vehicle
