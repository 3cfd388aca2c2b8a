#pragma once
// Reading object entries of the tables into LevelObjectDefinitions, and building scene objects
// from them.
#include "content/gameplay/LevelComponents.h"
#include "content/gameplay/LevelObjectDefinition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TableReader.h"

#include <string_view>
#include <vector>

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
  /// A component still to be added to a built object.
  struct Pending {
    engine::Ref<engine::GameObject> object;
    const ComponentDefinition* component;
  };

  /// Builds def's object (and its children) under parent, placed by its at and turns, with its
  /// components (for objects outside a level: their fields name no level objects).
  static engine::GameObject* Build(const LevelObjectDefinition& def, engine::Transform* parent);
  /// Builds def's object and its children, leaving their components in pending (def must outlive
  /// them), so that they are added once every object of the level exists.
  static engine::GameObject* Build(const LevelObjectDefinition& def, engine::Transform* parent,
                                   std::vector<Pending>& pending);
  /// Adds the pending components, in order, in scope.
  static void AddComponents(const std::vector<Pending>& pending, const LevelScope& scope);

  /// Children may nest this many levels below an entry of a table's list; deeper ones are a fault,
  /// so that a table cannot nest objects until reading, checking or building them runs out of stack.
  static constexpr int kMaxNesting = 8;

 private:
  // Read and ReadList for an entry standing depth levels of children below a table's list.
  static bool Read(engine::TableReader& reader, const nlohmann::json& entry, std::string_view field, float half,
                   int depth, LevelObjectDefinition& out);
  static bool ReadList(engine::TableReader& reader, const nlohmann::json& list, std::string_view field, float half,
                       int depth, std::vector<LevelObjectDefinition>& out);
};

}  // namespace content
