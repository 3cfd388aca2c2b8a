#pragma once
// A scene object described by a data table: a kit piece (a template built in code) or a plain shape,
// placed on the ground, with its tag, collider, body, components and children. Levels describe
// their own content with these, and the city its movable objects.
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace content {

/// A component named by a table, with its fields as the table gives them (checked when read).
struct ComponentDefinition {
  /// The component type ("ObjectiveTrigger").
  std::string type;
  /// Its fields.
  nlohmann::json fields = nlohmann::json::object();
  /// Where the table gives it ("objects[3].components[0]"), for messages.
  std::string field;
};

/// One object of a table, and what is below it.
struct LevelObjectDefinition {
  /// What the object collides as.
  enum class Collider { Solid, Trigger, None };

  /// The object's name.
  std::string name;
  /// A kit piece to copy ("FinishMarker", "Ramp", "Coin", ...); empty for a plain shape.
  std::string templateName;
  /// The scene tag; empty keeps the piece's own ("Untagged" for shapes).
  std::string tag;
  /// The shape drawn (plain shapes only).
  engine::PrimitiveType shape = engine::PrimitiveType::Cube;
  /// False for an empty object (shape "none").
  bool drawn = true;
  /// The point it stands on (its base), relative to its parent; y lifts it.
  engine::Vector3 at{0, 0, 0};
  /// Turn about the vertical axis, degrees clockwise seen from above.
  float heading = 0;
  /// Nose up (positive) or down, degrees.
  float pitch = 0;
  /// Roll to the right (positive) or left, degrees.
  float roll = 0;
  /// Width, height and length in metres (plain shapes, and the pieces that take a size).
  engine::Vector3 size{1, 1, 1};
  /// The size was given (a sized piece keeps its own otherwise).
  bool sized = false;
  /// False for an object that starts hidden (a cutscene camera, a celebration shown later).
  bool active = true;
  /// Colour (plain shapes only).
  engine::Color color{0.8f, 0.8f, 0.8f, 1};
  /// How it collides (plain shapes only; an undrawn one only as a trigger zone, when it is one).
  Collider collider = Collider::Solid;
  /// Kilograms; above 0 the object is a dynamic body that can be pushed.
  float mass = 0;
  /// Components added to it, in order.
  std::vector<ComponentDefinition> components;
  /// Objects below it, placed relative to it.
  std::vector<LevelObjectDefinition> children;
};

}  // namespace content
