#pragma once
// The siren every emergency vehicle carries: a Siren over the cab, sounding the clip of the
// vehicle's family, with the vehicle's light bar following it. The sandbox's truck and the
// gameplay scenes' vehicles are fitted the same way.
#include "platform/vehicle/Siren.h"
#include "platform/vehicle/VehicleController.h"

namespace content {

/// Adds "Siren" over the cab of vehicle (dressed already, so that its light bar is there) with the
/// clip of its family: "siren_fire" for a fire truck, "siren_tuk" for an open three-wheeler,
/// "siren_ambulance" for any other ambulance. Returns the siren.
vehicle::Siren* MountSiren(vehicle::VehicleController& vehicle);

}  // namespace content
