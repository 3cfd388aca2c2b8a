#pragma once
// Ornaments that bring a city to life, built by small functions any scene can call: a parked air
// ambulance whose rotors spin, the pad it stands on, and a powered paraglider circling overhead.
// Their speeds come from content/data/ornaments.json.
#include "platform/engine/GameObject.h"

namespace content {

/// A helipad diameter metres across centred at centre (its surface there), under parent: a dark
/// disc with a white ring and "H". Returns the pad.
engine::GameObject* BuildHelipad(engine::Transform* parent, engine::Vector3 centre, float diameter = 14);

/// A parked helicopter standing on its skids at position, its nose heading degrees from +z, under
/// parent; the main rotor spins about its vertical axis and the tail rotor about its sideways one
/// (HeliFansRotation). It has no colliders. Returns the helicopter.
engine::GameObject* BuildHelicopter(engine::Transform* parent, engine::Vector3 position, float heading = 0);

/// A powered paraglider circling above centre (a point on the ground) under parent: its motor
/// (vehicle::CarMotor) carries it round, its animation rises while the motor runs faster than
/// 5 m/s (Paraglider), and it climbs then and sinks otherwise. Returns the paraglider.
engine::GameObject* BuildParaglider(engine::Transform* parent, engine::Vector3 centre);

}  // namespace content
