/*
 * Keeps the enabled vehicles and sirens in lists ordered by when each was last enabled, newest at
 * the back. The active player is not stored anywhere: each query works it out by scanning the
 * vehicle list, so choosing a player only means moving that vehicle to the end.
 */
#include "platform/vehicle/VehicleSystem.h"

#include "platform/engine/Engine.h"
#include "platform/vehicle/Siren.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>

namespace vehicle {

VehicleSystem& VehicleSystem::Instance() { return *engine::Engine::Instance().EnsureSystem<VehicleSystem>(); }

VehicleController* VehicleSystem::ActivePlayer() {
  const auto& list = Instance().vehicles_;
  // With A, B and C enabled in that order and externalController set on C, the scan passes over C
  // and gives B.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    VehicleController* v = it->get();
    if (v && v->isActiveAndEnabled() && !v->externalController) return v;
  }
  return nullptr;
}

void VehicleSystem::SetActivePlayer(VehicleController* vehicle) {
  if (!vehicle || !vehicle->isActiveAndEnabled()) return;
  Instance().Enabled(vehicle);
}

void VehicleSystem::Enabled(VehicleController* vehicle) {
  // Removing first keeps a single entry per vehicle and lets a repeated call move it to the back.
  Disabled(vehicle);
  vehicles_.emplace_back(vehicle);
}

void VehicleSystem::Disabled(VehicleController* vehicle) {
  // The same pass sweeps out entries whose vehicle has been destroyed.
  std::erase_if(vehicles_, [vehicle](const engine::Ref<VehicleController>& r) { return !r || r.get() == vehicle; });
}

void VehicleSystem::SirenEnabled(Siren* siren) {
  SirenDisabled(siren);
  sirens_.emplace_back(siren);
}

void VehicleSystem::SirenDisabled(Siren* siren) {
  std::erase_if(sirens_, [siren](const engine::Ref<Siren>& r) { return !r || r.get() == siren; });
}

void VehicleSystem::Reset() {
  settings_ = Settings{};
  vehicles_.clear();
  sirens_.clear();
}

}  // namespace vehicle
