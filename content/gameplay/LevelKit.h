#pragma once
// The pieces and components the data tables name. A piece is an object template built in code
// (LevelPieces) that a table places as a copy, named "<piece>(Clone)" unless the table names it; a
// component is a game component a table adds to an object by its type name (LevelComponents),
// with its fields checked when the table is read.
#include "content/gameplay/LevelComponents.h"
#include "content/gameplay/LevelObjectDefinition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TableReader.h"

#include <string>
#include <string_view>
#include <vector>

namespace content {

/// The kit of the level tables.
class LevelKit {
 public:
  LevelKit() = delete;

  /// A level object a component's field names: the name, and the field that names it.
  struct Reference {
    std::string name;
    std::string field;
  };

  /// True when there is a piece named name.
  static bool HasPiece(std::string_view name);
  /// True when the piece named name takes a size.
  static bool PieceTakesSize(std::string_view name);
  /// The tag the copies of the piece named name carry, or null.
  static const char* PieceTag(std::string_view name);
  /// The size of def: a sized piece's (its default when def gives none), or a shape's.
  static engine::Vector3 PieceSize(const LevelObjectDefinition& def);
  /// The piece names, for messages ("FinishMarker, Cone, Barrier, ...").
  static std::string PieceNames();
  /// A copy of the piece def names in the scene being built, fitted to def's size when the piece
  /// takes one; null when there is no such piece.
  static engine::GameObject* MakePiece(const LevelObjectDefinition& def);

  /// Reads a component entry { "type": ..., fields } at field into out, checking its type and fields.
  static bool ReadComponent(engine::TableReader& reader, const nlohmann::json& entry, std::string_view field,
                            ComponentDefinition& out);
  /// Adds to out the level objects def's fields name.
  static void References(const ComponentDefinition& def, std::vector<Reference>& out);
  /// Adds the component def describes to go, in scope.
  static void AddComponent(engine::GameObject* go, const ComponentDefinition& def, const LevelScope& scope);
};

}  // namespace content
