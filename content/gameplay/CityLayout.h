#pragma once
// The city both gameplay scenes are built on, read from content/data/city.json: a square grid of
// blocks between streets, a plan saying what stands on each block, its landmarks, and the movable
// objects the levels may place. The city is centred on the origin, x to the east and z to the north.
#include "content/gameplay/LevelObjectDefinition.h"
#include "platform/engine/TableReader.h"

#include <string>
#include <vector>

namespace content {

/// The shared city's layout.
struct CityLayout {
  /// What stands on a block (a letter of the plan).
  enum class Use : char {
    Buildings = 'B',    ///< four buildings round a yard
    Park = 'P',         ///< grass, trees and a pond
    FireStation = 'F',  ///< the fire station with its apron
    Hospital = 'H',     ///< the hospital with its ambulance bay
    Plaza = 'C',        ///< an open square with a fountain
    Parking = 'L',      ///< a parking lot
    Tower = 'T',        ///< a tall tower on a plinth
    Harbour = 'W',      ///< a harbour basin of water inside a quay wall
  };

  /// Blocks along each side of the square city, 1–12.
  int blocks = 5;
  /// Side of a block in metres, 20–200.
  float blockSize = 50;
  /// Width of every street in metres, 8–40.
  float roadWidth = 14;
  /// Width of the pavement round each block in metres, 1–10.
  float pavement = 4;
  /// Lowest and highest building height in metres.
  float minBuildingHeight = 8, maxBuildingHeight = 36;
  /// The plan, one text per row of blocks from north to south, one letter per block from west to
  /// east (the letters of Use).
  std::vector<std::string> plan;
  /// Objects the levels may move into place (each has a unique name).
  std::vector<LevelObjectDefinition> movables;
  /// Objects that stand in the city for good: the race circuit's gantry, stands and tyre walls,
  /// the boats of the harbour.
  std::vector<LevelObjectDefinition> landmarks;

  /// Side of the whole city, the streets round it included.
  float size() const { return static_cast<float>(blocks) * blockSize + static_cast<float>(blocks + 1) * roadWidth; }
  /// Half the side: every point of the city lies within ±half on x and z.
  float half() const { return size() * 0.5f; }
  /// Centre line of street i (0 to blocks), as x for the streets running north–south or as z for
  /// those running east–west.
  float Street(int i) const;
  /// The use of the block in column col (from the west) and row row (from the north).
  Use UseOf(int col, int row) const;
  /// The block's centre on the ground.
  engine::Vector3 BlockCentre(int col, int row) const;
  /// The movable named name, or null.
  const LevelObjectDefinition* Movable(std::string_view name) const;

  /// Reads the city table from JSON text; faults go to reader.
  static CityLayout Read(engine::TableReader& reader, std::string_view text);
};

}  // namespace content
