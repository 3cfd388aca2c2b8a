#pragma once
// How the vehicles of the table are seen: a fire truck with cab, lockers and a ladder, an ambulance
// with its box body, stripes and crosses. The parts have no colliders, so the physics body and the
// vehicle stay as the package built them; the package's plain body box is hidden and its wheel
// models, which it turns and steers, get rims.
#include "platform/vehicle/VehicleController.h"

namespace content {

/// Dresses a fire truck, sized from its body data.
void DressFireTruck(vehicle::VehicleController& truck);
/// Dresses an ambulance, sized from its body data.
void DressAmbulance(vehicle::VehicleController& ambulance);
/// Dresses a vehicle as its kind is seen (fire truck or ambulance).
void DressVehicle(vehicle::VehicleController& vehicle);

}  // namespace content
