#pragma once
// The driving figures on the HUD: the speed along the vehicle's heading (negative while it rolls
// backwards) and the gear it is in — "R" in reverse, "N" in neutral, else the gear's number —
// with the gearbox's kind.
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

#include <string>

namespace vehicle {

class VehicleController;

/// Writes the followed vehicle's speed and gear into two labels every frame.
class VehicleDashboard : public engine::MonoBehaviour {
 public:
  /// The vehicle shown; when empty, the package's active player vehicle.
  engine::Ref<VehicleController> target;
  /// Shows "Speed: -12 km/h".
  engine::Ref<engine::Text> speedLabel;
  /// Shows "Gear: R (auto)", "Gear: 3 (manual)".
  engine::Ref<engine::Text> gearLabel;

  /// The speed text for a vehicle.
  static std::string SpeedText(const VehicleController& v);
  /// The gear text for a vehicle.
  static std::string GearText(const VehicleController& v);

  /// Refreshes the labels.
  void Update() override;
};

}  // namespace vehicle
