#pragma once
// The package's session state: its settings and the vehicles that are enabled, from which the
// active player vehicle is found.
#include "platform/engine/EngineSystem.h"
#include "platform/engine/Ref.h"
#include "platform/vehicle/Settings.h"

#include <vector>

namespace vehicle {

class VehicleController;

/// Session state of the vehicle package, kept as an engine system so a reset clears it.
class VehicleSystem : public engine::EngineSystem {
 public:
  /// The package's system, added to the engine on first use.
  static VehicleSystem& Instance();
  /// The vehicle the player drives: the one enabled (or made active) last that no AI drives, or null.
  static VehicleController* ActivePlayer();
  /// Makes vehicle the active player vehicle (it must be enabled to count).
  static void SetActivePlayer(VehicleController* vehicle);

  /// The session's settings.
  Settings& settings() { return settings_; }
  /// Records an enabled vehicle as the most recent one.
  void Enabled(VehicleController* vehicle);
  /// Forgets a vehicle that was disabled or destroyed.
  void Disabled(VehicleController* vehicle);

  /// Defaults back and no vehicles (a fresh engine).
  void Reset() override;

 private:
  Settings settings_;
  std::vector<engine::Ref<VehicleController>> vehicles_;
};

}  // namespace vehicle
