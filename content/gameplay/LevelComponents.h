#pragma once
// The components the level tables add to their objects by type name: the mission triggers, the
// rescue finale's parts, and the scene pieces made on the spot for the vehicle played (passengers,
// race opponents, the finale's scripted vehicles and crews, effects, sounds, cameras). Each kind
// lists its fields, so that a table is checked field by field when it is read; fields that name
// level objects are looked up in the level when the component is added.
#include "content/gameplay/LevelWiring.h"
#include "platform/engine/GameObject.h"

#include <nlohmann/json.hpp>

#include <span>
#include <string_view>

namespace content {

/// Where a component is added: the level (its objects are found by name below root, hidden ones
/// too) and the scene parts it is wired to.
struct LevelScope {
  /// The level's root.
  engine::Transform* root = nullptr;
  /// The scene parts; null outside a gameplay scene.
  const LevelWiring* wiring = nullptr;

  /// The object named name below root, or null.
  engine::GameObject* Find(std::string_view name) const;
};

/// A field of a component as the tables give it.
struct ComponentField {
  /// What the field holds.
  enum class Type {
    Number,   ///< a number in [lo, hi]
    Integer,  ///< a whole number in [lo, hi]
    Flag,     ///< true or false
    Object,   ///< the name of an object of the level
    Objects,  ///< a list of lo to hi such names
    Texts,    ///< a list of lo to hi texts
    Points,   ///< a list of at least lo points [x, z] inside the city
    Clip,     ///< the name of a sound clip
    Effect,   ///< the name of a particle effect
    Vehicle,  ///< the name of a vehicle of the catalogue
    Choice,   ///< one of the words of choices, separated by '|'
    Colour,   ///< [red, green, blue], each 0–1
  };
  /// The key.
  const char* key;
  /// What it holds.
  Type type;
  /// It must be given.
  bool required = false;
  /// Its bounds (see Type).
  float lo = 0, hi = 0;
  /// The words of a Choice.
  const char* choices = nullptr;
};

/// A kind of component.
struct LevelComponent {
  /// The type name the tables use.
  const char* type;
  /// Its fields.
  std::span<const ComponentField> fields;
  /// Adds it to go with the fields the table gives.
  void (*add)(engine::GameObject* go, const nlohmann::json& fields, const LevelScope& scope);
};

/// Every kind of component.
std::span<const LevelComponent> LevelComponents();

}  // namespace content
