#pragma once
// What a level needs to carry a passenger: the boarding points on the player's vehicle and the
// passenger itself. The passenger finds the points by name, on the vehicle that is active.
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/vehicle/VehicleModel.h"

namespace content {

/// True for a vehicle a passenger boards without a door (an open three-wheeler, which takes
/// PassengerController_Tuk); false for one with a right-hand door (PassengerController).
bool RidesOpen(const vehicle::VehicleModel& model);

/// Adds to the vehicle object at root (built from model and dressed by DressVehicle) the points a
/// passenger boards it by: "EnterR" on the ground by the right-hand door (by the bench's open side
/// on a three-wheeler), "SitPoint" on the passenger's seat, "ScreenLook" far ahead of the seat, and
/// "CamPosition", the viewpoint from which the camera watches the boarding.
void FitPassengerPoints(engine::Transform* root, const vehicle::VehicleModel& model);

/// A passenger named name standing at position (on the navigation mesh), facing heading degrees
/// (0 is +z), under parent: its figure, animator (Animators/Passenger), navigation agent, box
/// collider on a kinematic body, look-at, watch, door sounds, and PassengerController_Tuk when
/// open, else PassengerController. Returns the passenger's object.
engine::GameObject* BuildPassenger(engine::Transform* parent, const char* name, engine::Vector3 position, float heading,
                                   bool open);

/// A figure named name standing at the local origin of parent, in a shirt of that colour, with an
/// animator (Animators/Passenger) that walks it when walking, else stands: a stretcher's carrier, a
/// doctor. Returns the figure's object.
engine::GameObject* BuildCrewFigure(engine::Transform* parent, const char* name, engine::Color shirt, bool walking);

}  // namespace content
