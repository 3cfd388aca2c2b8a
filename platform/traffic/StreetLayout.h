#pragma once
// A city's streets as a designer or a scene builder lists them: straight centre lines with a
// width, each carrying one lane each way (traffic keeps to the right). Build() turns them into the
// road network city traffic drives.
#include "platform/engine/Math.h"
#include "platform/traffic/RoadNetwork.h"

#include <vector>

namespace vehicle {

/// One straight two-way street.
struct Street {
  /// One end of the centre line.
  engine::Vector3 from{0, 0, 0};
  /// The other end.
  engine::Vector3 to{0, 0, 0};
  /// Kerb to kerb, in metres; each lane takes half.
  float width = 10;
};

/// The streets of a scene.
class StreetLayout {
 public:
  /// The streets; they may cross each other anywhere.
  std::vector<Street> streets;

  /// Adds a street.
  void Add(const engine::Vector3& from, const engine::Vector3& to, float width) {
    streets.push_back({from, to, width});
  }
  /// A square grid: lines streets running north–south at x = first + i·pitch and as many running
  /// east–west at the same z, each from the first line to the last.
  static StreetLayout Grid(float first, float pitch, int lines, float width);
  /// The road network: streets are cut where they cross or meet (ends within half a metre count as
  /// meeting); every cut and every street end becomes a junction as wide as its widest street;
  /// each piece carries a lane each way from junction edge to junction edge. Pieces too short to
  /// hold a lane between their junctions are left out with a warning.
  RoadNetwork Build() const;
};

}  // namespace vehicle
