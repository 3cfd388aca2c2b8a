#pragma once
// The package's session state: its settings, the vehicles that are enabled (from which the
// active player vehicle is found) and the sirens that can be heard.
#include "platform/engine/EngineSystem.h"
#include "platform/engine/Ref.h"
#include "platform/vehicle/Settings.h"

#include <vector>

namespace vehicle {

class Siren;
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
  /// The enabled vehicles, the most recently enabled last (entries of destroyed ones test false).
  const std::vector<engine::Ref<VehicleController>>& vehicles() const { return vehicles_; }
  /// Records a siren that became enabled.
  void SirenEnabled(Siren* siren);
  /// Forgets a siren that was disabled or destroyed.
  void SirenDisabled(Siren* siren);
  /// The enabled sirens, sounding or not (entries of destroyed ones test false).
  const std::vector<engine::Ref<Siren>>& sirens() const { return sirens_; }

  /// Defaults back and no vehicles (a fresh engine).
  void Reset() override;

 private:
  Settings settings_;
  std::vector<engine::Ref<VehicleController>> vehicles_;
  std::vector<engine::Ref<Siren>> sirens_;
};

}  // namespace vehicle
