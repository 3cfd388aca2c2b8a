#pragma once
// Reading object entries of the tables into LevelObjectDefinitions, and building scene objects
// from them.
#include "content/gameplay/LevelObjectDefinition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TableReader.h"

#include <string_view>

namespace content {

/// Table objects: read and built.
class LevelObjects {
 public:
  LevelObjects() = delete;

  /// Reads the object entry at field into out. Its "at" must lie within ±half on x and z (the
  /// city's extent; children are placed relative to their parent and are not bounded). False on a fault.
  static bool Read(engine::TableReader& reader, const nlohmann::json& entry, std::string_view field, float half,
                   LevelObjectDefinition& out);
  /// Reads a list of object entries at field.
  static bool ReadList(engine::TableReader& reader, const nlohmann::json& list, std::string_view field, float half,
                       std::vector<LevelObjectDefinition>& out);
  /// Builds def's object (and its children) under parent, placed by its at and turns.
  static engine::GameObject* Build(const LevelObjectDefinition& def, engine::Transform* parent);
};

}  // namespace content
