#include "platform/traffic/StreetLayout.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

namespace {
using engine::Vector3;

// Points closer than this (metres) are one place.
constexpr float kSame = 0.5f;
// The shortest lane worth driving between two junctions, in metres.
constexpr float kShortestLane = 1;

// Where segments a0–a1 and b0–b1 cross on the ground, as fractions ta and tb along each; false
// when they are parallel or miss each other (ends within kSame of the other segment count).
bool Crossing(const Street& a, const Street& b, float& ta, float& tb) {
  const float ux = a.to.x - a.from.x, uz = a.to.z - a.from.z;
  const float vx = b.to.x - b.from.x, vz = b.to.z - b.from.z;
  const float cross = ux * vz - uz * vx;
  if (std::fabs(cross) < 1e-6f) return false;
  const float wx = b.from.x - a.from.x, wz = b.from.z - a.from.z;
  ta = (wx * vz - wz * vx) / cross;
  tb = (wx * uz - wz * ux) / cross;
  const float slackA = kSame / std::hypot(ux, uz), slackB = kSame / std::hypot(vx, vz);
  if (ta < -slackA || ta > 1 + slackA || tb < -slackB || tb > 1 + slackB) return false;
  ta = std::clamp(ta, 0.0f, 1.0f);
  tb = std::clamp(tb, 0.0f, 1.0f);
  return true;
}

// The index of the node at p among nodes, added when there is none within kSame.
int NodeAt(std::vector<Vector3>& nodes, const Vector3& p) {
  for (size_t i = 0; i < nodes.size(); ++i)
    if (std::hypot(nodes[i].x - p.x, nodes[i].z - p.z) < kSame) return static_cast<int>(i);
  nodes.push_back(p);
  return static_cast<int>(nodes.size()) - 1;
}

struct Piece {
  int a, b;
  float width;
};
}  // namespace

StreetLayout StreetLayout::Grid(float first, float pitch, int lines, float width) {
  const float last = first + static_cast<float>(lines - 1) * pitch;
  StreetLayout layout;
  for (int i = 0; i < lines; ++i) {
    const float at = first + static_cast<float>(i) * pitch;
    layout.Add({at, 0, first}, {at, 0, last}, width);
    layout.Add({first, 0, at}, {last, 0, at}, width);
  }
  return layout;
}

RoadNetwork StreetLayout::Build() const {
  // Cuts: each street's own ends and every place another street crosses or meets it.
  std::vector<std::vector<float>> cuts(streets.size(), std::vector<float>{0.0f, 1.0f});
  for (size_t i = 0; i < streets.size(); ++i)
    for (size_t j = i + 1; j < streets.size(); ++j) {
      float ti = 0, tj = 0;
      if (!Crossing(streets[i], streets[j], ti, tj)) continue;
      cuts[i].push_back(ti);
      cuts[j].push_back(tj);
    }

  // Nodes at the cuts, pieces between consecutive cuts; a piece two streets share is kept once.
  std::vector<Vector3> nodes;
  std::vector<Piece> pieces;
  for (size_t i = 0; i < streets.size(); ++i) {
    const Street& s = streets[i];
    std::sort(cuts[i].begin(), cuts[i].end());
    int previous = -1;
    for (float t : cuts[i]) {
      const int node = NodeAt(nodes, engine::Vec3::Lerp(s.from, s.to, t));
      if (previous >= 0 && node != previous &&
          std::none_of(pieces.begin(), pieces.end(), [&](const Piece& p) {
            return (p.a == previous && p.b == node) || (p.a == node && p.b == previous);
          }))
        pieces.push_back({previous, node, s.width});
      previous = node;
    }
  }

  RoadNetwork network;
  std::vector<float> radius(nodes.size(), 0.0f);
  for (const Piece& p : pieces) {
    radius[static_cast<size_t>(p.a)] = std::max(radius[static_cast<size_t>(p.a)], p.width * 0.5f);
    radius[static_cast<size_t>(p.b)] = std::max(radius[static_cast<size_t>(p.b)], p.width * 0.5f);
  }
  for (size_t i = 0; i < nodes.size(); ++i) network.AddJunction(nodes[i], radius[i]);

  // A lane each way, a quarter of the width right of the centre line, from edge to edge.
  for (const Piece& p : pieces) {
    for (const auto& [from, to] : {std::pair{p.a, p.b}, std::pair{p.b, p.a}}) {
      const Vector3 a = nodes[static_cast<size_t>(from)], b = nodes[static_cast<size_t>(to)];
      Vector3 d = b - a;
      d.y = 0;
      const float length = engine::Vec3::Magnitude(d);
      const float ra = radius[static_cast<size_t>(from)], rb = radius[static_cast<size_t>(to)];
      if (length - ra - rb < kShortestLane) {
        engine::Debug::LogWarning(engine::Str("StreetLayout: the street piece from ", a, " to ", b,
                                              " is too short for a lane between its junctions; left out"));
        break;
      }
      d /= length;
      const Vector3 right{d.z, 0, -d.x}, shift = right * (p.width * 0.25f);
      network.AddLane({a + d * ra + shift, b - d * rb + shift}, p.width * 0.5f, from, to);
    }
  }
  return network;
}

}  // namespace vehicle
