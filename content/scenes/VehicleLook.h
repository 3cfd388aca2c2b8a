#pragma once
// How the vehicles look: the vehicle package builds a plain body box on its wheels; this dresses
// it as what it is (a fire truck with its ladder, an ambulance with its light bar and crosses, an
// open three-wheeler with its canopy and bench), sized from the vehicle's body data. Fire trucks
// and ambulances get cab doors that open ("DoorL", "DoorR", each with an Animators/CarDoor
// animator). The parts have no colliders, so a driven vehicle's physics stay as they were built.
#include "platform/engine/Transform.h"
#include "platform/vehicle/VehicleModel.h"

namespace content {

/// Dresses the vehicle object at root (as vehicle::VehicleFactory builds it, driven or on show)
/// after model's kind: hides the plain "Body" box, adds the look under a child "Look", and gives
/// the wheel models rims and a spoke so that they are seen to turn.
void DressVehicle(engine::Transform* root, const vehicle::VehicleModel& model);

}  // namespace content
