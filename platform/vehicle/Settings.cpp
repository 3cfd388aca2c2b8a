/*
 * Hands out the settings object reached through the VehicleSystem instance.
 */
#include "platform/vehicle/Settings.h"

#include "platform/vehicle/VehicleSystem.h"

namespace vehicle {

Settings& Settings::Instance() { return VehicleSystem::Instance().settings(); }

}  // namespace vehicle
