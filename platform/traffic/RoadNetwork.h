#pragma once
// The roads city traffic drives: lanes (centre lines in their driving direction) that run from one
// junction to the next, and junctions that know the lanes coming in and going out. Built once by a
// scene (usually from its streets, see StreetLayout) and only read afterwards, so several users may
// share one.
#include "platform/engine/Math.h"

#include <string>
#include <vector>

namespace vehicle {

/// Lanes and junctions on the ground plane; heights are carried but distances are measured flat.
class RoadNetwork {
 public:
  /// One lane: a polyline of at least two points, driven from the first to the last.
  struct Lane {
    /// The centre line in driving order.
    std::vector<engine::Vector3> points;
    /// Width in metres; the kerb is half of it to the right of the centre line.
    float width = 4;
    /// The junction the lane leaves (its first point is on that junction's edge), or -1.
    int from = -1;
    /// The junction the lane enters (its last point is the stop line there), or -1.
    int to = -1;
    /// Length along the centre line, in metres.
    float length = 0;
  };

  /// A place where lanes meet; cars cross it one at a time.
  struct Junction {
    /// Middle of the junction.
    engine::Vector3 centre{0, 0, 0};
    /// Distance from the centre to the stop lines, in metres.
    float radius = 5;
    /// The lanes that end here.
    std::vector<int> incoming;
    /// The lanes that start here.
    std::vector<int> outgoing;
  };

  /// The direction to the right of a flat driving direction d (y up, z forward, x right).
  static engine::Vector3 RightOf(const engine::Vector3& d) { return {d.z, 0, -d.x}; }

  /// Adds a junction; returns its index.
  int AddJunction(const engine::Vector3& centre, float radius);
  /// Adds a lane through points from junction from to junction to (either may be -1) and lists it
  /// at both; returns its index, or -1 (logged) for fewer than two points, a zero length, a width
  /// that is not positive or a junction index out of range.
  int AddLane(std::vector<engine::Vector3> points, float width, int from, int to);

  /// Every lane, in the order added.
  const std::vector<Lane>& lanes() const { return lanes_; }
  /// Every junction, in the order added.
  const std::vector<Junction>& junctions() const { return junctions_; }

  /// Metres along lane of the point of its centre line nearest to p, measured past the ends too
  /// (negative before the first point, above the length beyond the last); side receives p's
  /// distance from the centre line, positive to the right of the driving direction.
  float Along(int lane, const engine::Vector3& p, float& side) const;
  /// The point s metres along lane (clamped to the lane).
  engine::Vector3 PointAt(int lane, float s) const;
  /// The driving direction (flat, unit) at s metres along lane.
  engine::Vector3 DirectionAt(int lane, float s) const;
  /// The lane whose centre line is nearest to p among those running within 60° of heading, or -1
  /// when none lies within maxDistance metres.
  int Nearest(const engine::Vector3& p, const engine::Vector3& heading, float maxDistance) const;
  /// True when lane b runs back along lane a (a U-turn from a into b).
  bool Reverses(int a, int b) const;
  /// The point where a car turns from lane a into lane b: where their centre lines, extended,
  /// cross; false for lanes that run straight on or back (no corner to round).
  bool Corner(int a, int b, engine::Vector3& corner) const;

 private:
  std::vector<Lane> lanes_;
  std::vector<Junction> junctions_;
};

}  // namespace vehicle
