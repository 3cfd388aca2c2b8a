#pragma once
// A vehicle's sounds hang together under one object (the engine's, the siren's), so a level that
// is over silences the vehicle by switching that group off.
#include "platform/engine/GameObject.h"

/// The sound group of a vehicle.
struct VehicleSound {
  /// Deactivates the parent object of the first sound source found under vehicle (inactive parts
  /// included): the vehicle's sound group. The vehicle itself is never switched off this way.
  static void Silence(engine::GameObject* vehicle);
};
