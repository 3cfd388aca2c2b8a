#pragma once
// A mode's levels, read from content/data/levels/<mode>.json. A table is accepted only whole:
// exactly one entry per level, in order, every field checked, every point inside the city.
#include "content/gameplay/CityLayout.h"
#include "content/gameplay/LevelDefinition.h"
#include "platform/engine/TableReader.h"

#include <string_view>
#include <vector>

namespace content {

/// The level table of one mode.
struct LevelTable {
  /// The levels; level N is element N - 1.
  std::vector<LevelDefinition> levels;

  /// Reads a table of expected levels from JSON text, checking places against city; faults go to reader.
  static LevelTable Read(engine::TableReader& reader, std::string_view text, const CityLayout& city, int expected);
};

}  // namespace content
