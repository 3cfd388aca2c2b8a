#pragma once
// The kit pieces the tables place: object templates built in code once and copied into the
// levels (and the city). A piece that takes a size ("Ramp", "WaterCollider", ...) is fitted to the
// size the table gives after it is copied; the others always look the same.
#include "platform/engine/GameObject.h"

#include <span>

namespace content {

/// One piece of the kit.
struct LevelPiece {
  /// The template's name; a copy is named "<name>(Clone)" unless the table names it.
  const char* name;
  /// Builds the template.
  engine::GameObject* (*build)();
  /// Fits a copy to a size [width, height, length] in metres; null for a piece of one size.
  void (*fit)(engine::GameObject* copy, engine::Vector3 size);
  /// The size a sized piece has when the table gives none.
  engine::Vector3 defaultSize;
  /// The scene tag its copies carry ("prop", "Coin", "FailCollider"), or null for none.
  const char* tag = nullptr;
};

/// Every piece of the kit.
std::span<const LevelPiece> LevelPieces();

}  // namespace content
