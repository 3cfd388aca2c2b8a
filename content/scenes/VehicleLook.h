#pragma once
// How the vehicles look: the vehicle package builds a plain body box on its wheels; this dresses
// it as what it is (a fire truck with its ladder, an ambulance with its light bar and crosses, an
// open three-wheeler with its canopy and bench, a city car or van), sized from the vehicle's body
// data. Fire trucks and ambulances get cab doors that open ("DoorL", "DoorR", each with an
// Animators/CarDoor animator). The parts have no colliders, so a driven vehicle's physics stay as
// they were built.
#include "platform/engine/Color.h"
#include "platform/engine/Transform.h"
#include "platform/vehicle/VehicleModel.h"

namespace content {

/// Dresses the vehicle object at root (as vehicle::VehicleFactory builds it, driven or on show)
/// after model's kind: hides the plain "Body" box, adds the look under a child "Look", and gives
/// the wheel models rims and a spoke so that they are seen to turn.
void DressVehicle(engine::Transform* root, const vehicle::VehicleModel& model);
/// Dresses a city car of the traffic the same way: a body in paint with a glass cabin under a
/// painted roof (a van, taller than 1.8 m, carries a box behind its cab), lights and bumpers.
void DressCar(engine::Transform* root, const vehicle::VehicleModel& model, engine::Color paint);

}  // namespace content
