#pragma once
// The checks of a level as a whole, made once each of its fields has read well: every object a
// component names is in the level, under that name alone; and every fail zone has a respawn point
// to send the vehicle back to — the level's start and its respawn markers ("Reset") are the
// respawn points, and none of them may lie inside a fail zone ("FailCollider"), or a vehicle sent
// back there would fall in again; nor in water, which a level's copy of the water piece is only
// under the name copies get ("WaterCollider(Clone)").
#include "content/gameplay/LevelDefinition.h"
#include "platform/engine/TableReader.h"

namespace content {

/// Checks of a whole level.
class LevelChecks {
 public:
  LevelChecks() = delete;

  /// Reports level's faults to reader, each naming the field.
  static void Check(engine::TableReader& reader, const LevelDefinition& level);
};

}  // namespace content
