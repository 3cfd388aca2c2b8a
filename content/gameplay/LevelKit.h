#pragma once
// The pieces and components the data tables name. A piece is an object template built in code
// ("FinishMarker", "Cone", "Barrier") that a table places as a copy, named "<piece>(Clone)" unless the
// table names it; a component is a game component a table adds to an object by its type name.
#include "content/gameplay/LevelObjectDefinition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TableReader.h"

#include <string>
#include <string_view>

namespace content {

/// The kit of the level tables.
class LevelKit {
 public:
  LevelKit() = delete;

  /// True when there is a piece named name.
  static bool HasPiece(std::string_view name);
  /// The piece names, for messages ("FinishMarker, Cone, Barrier").
  static std::string PieceNames();
  /// A copy of the piece named name in the scene being built, or null when there is none.
  static engine::GameObject* MakePiece(std::string_view name);

  /// Reads a component entry { "type": ..., fields } at field into out, checking its type and fields.
  static bool ReadComponent(engine::TableReader& reader, const nlohmann::json& entry, std::string_view field,
                            ComponentDefinition& out);
  /// Adds the component def describes to go.
  static void AddComponent(engine::GameObject* go, const ComponentDefinition& def);
};

}  // namespace content
