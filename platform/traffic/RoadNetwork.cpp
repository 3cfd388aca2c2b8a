/*
 * Stores lanes and junctions that refer to each other by index, and answers geometric questions
 * about them on the ground plane. Junctions must be added before the lanes that name them. AddLane
 * refuses lanes without at least two points and some length, and the queries rely on that; they do
 * not check the lane index they are given. Along turns a position into metres along a lane, the
 * measure that PointAt and DirectionAt take, and the other queries build on these.
 */
#include "platform/traffic/RoadNetwork.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

namespace {
using engine::Vector3;

// Lanes whose directions differ by less than this (cosine) run straight on or back: no corner.
constexpr float kStraight = 0.97f;
// A nearest lane runs within 60° of the heading asked for.
constexpr float kSameWay = 0.5f;

using engine::Vec3::Flat;

Vector3 FlatUnit(const Vector3& v) { return engine::Vec3::Normalized(Flat(v)); }

}  // namespace

int RoadNetwork::AddJunction(const Vector3& centre, float radius) {
  junctions_.push_back({centre, radius, {}, {}});
  return static_cast<int>(junctions_.size()) - 1;
}

int RoadNetwork::AddLane(std::vector<Vector3> points, float width, int from, int to) {
  const int count = static_cast<int>(junctions_.size());
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += engine::Vec3::Magnitude(Flat(points[i] - points[i - 1]));
  // The first fault found is the one logged. Writing the width test as a negation also refuses
  // NaN.
  const char* fault = points.size() < 2 ? "fewer than two points"
                      : length <= 0     ? "no length"
                      : !(width > 0)    ? "a width that is not positive"
                      : from < -1 || from >= count || to < -1 || to >= count ? "a junction that does not exist"
                                                                            : nullptr;
  // Returning before anything is stored leaves no gap in the lane indices and no stray entry at a
  // junction.
  if (fault) {
    engine::Debug::LogError(engine::Str("RoadNetwork: lane ", lanes_.size(), " left out: it has ", fault));
    return -1;
  }
  const int index = static_cast<int>(lanes_.size());
  lanes_.push_back({std::move(points), width, from, to, length});
  if (from >= 0) junctions_[static_cast<size_t>(from)].outgoing.push_back(index);
  if (to >= 0) junctions_[static_cast<size_t>(to)].incoming.push_back(index);
  return index;
}

// Projects p onto each leg and keeps the closest result; on a tie the earlier leg wins. For the
// lane (0,0,0), (0,0,10), (10,0,10) and p = (3,0,-2), the first leg gives t = -2 and wins, so the
// result is -2 with side 3.
float RoadNetwork::Along(int lane, const Vector3& p, float& side) const {
  const Lane& l = lanes_[static_cast<size_t>(lane)];
  const size_t last = l.points.size() - 1;
  float best = engine::Mathf::Infinity, along = 0, start = 0;
  side = 0;
  for (size_t i = 0; i < last; ++i) {
    const Vector3 a = l.points[i], leg = Flat(l.points[i + 1] - a);
    const float length = engine::Vec3::Magnitude(leg);
    // Repeated points make a leg without direction, and dividing by its length would fail.
    if (length <= 0) continue;
    const Vector3 d = leg / length, ap = Flat(p - a);
    // The first and last legs reach on past the lane's ends, so a point beyond them reads past them.
    float t = engine::Vec3::Dot(ap, d);
    // Inner ends are clamped so that a leg cannot claim points beyond a bend, which belong to its
    // neighbour.
    if (i > 0) t = std::max(t, 0.0f);
    if (i + 1 < last) t = std::min(t, length);
    const Vector3 off = ap - d * t;
    const float distance = engine::Vec3::SqrMagnitude(off);
    if (distance < best) {
      best = distance;
      along = start + t;
      side = engine::Vec3::Dot(off, RightOf(d));
    }
    start += length;
  }
  return along;
}

Vector3 RoadNetwork::PointAt(int lane, float s) const {
  const Lane& l = lanes_[static_cast<size_t>(lane)];
  s = std::clamp(s, 0.0f, l.length);
  for (size_t i = 1; i < l.points.size(); ++i) {
    const float length = engine::Vec3::Magnitude(Flat(l.points[i] - l.points[i - 1]));
    // By now s is what remains within this leg: with legs of 10 and 5 metres, s = 12 leaves 2 and
    // gives 0.4 of the second. The unflattened points are blended, so height follows the slope.
    if (s <= length && length > 0) return engine::Vec3::Lerp(l.points[i - 1], l.points[i], s / length);
    s -= length;
  }
  // Reached when rounding in the subtractions leaves s slightly above the last leg's length.
  return l.points.back();
}

Vector3 RoadNetwork::DirectionAt(int lane, float s) const {
  const Lane& l = lanes_[static_cast<size_t>(lane)];
  for (size_t i = 1; i < l.points.size(); ++i) {
    const float length = engine::Vec3::Magnitude(Flat(l.points[i] - l.points[i - 1]));
    // Here s is not clamped: a negative value takes the first leg that has a length, and one past
    // the end takes the last leg. Exactly at a bend the earlier leg counts.
    if ((s <= length || i + 1 == l.points.size()) && length > 0) return FlatUnit(l.points[i] - l.points[i - 1]);
    s -= length;
  }
  return FlatUnit(l.points.back() - l.points.front());
}

int RoadNetwork::Nearest(const Vector3& p, const Vector3& heading, float maxDistance) const {
  const Vector3 way = FlatUnit(heading);
  int nearest = -1;
  float best = maxDistance;
  for (int i = 0; i < static_cast<int>(lanes_.size()); ++i) {
    float side = 0;
    const float s = Along(i, p, side);
    // Along reads past the lane's ends, where side alone would make a distant point look near. On
    // a 50 metre lane, s = 53 with side 4 gives 3 beyond and a distance of 5.
    const float beyond = std::max({-s, s - lanes_[static_cast<size_t>(i)].length, 0.0f});
    const float distance = std::hypot(side, beyond);
    // Since best starts at maxDistance, a lane exactly that far away is refused, and of two
    // equally near lanes the first added stays.
    if (distance >= best || engine::Vec3::Dot(DirectionAt(i, s), way) < kSameWay) continue;
    best = distance;
    nearest = i;
  }
  return nearest;
}

bool RoadNetwork::Reverses(int a, int b) const {
  const Lane& la = lanes_[static_cast<size_t>(a)];
  const Lane& lb = lanes_[static_cast<size_t>(b)];
  // Swapped junctions alone are not enough, as two different streets may join the same pair. The
  // directions must also oppose each other to within about 14°.
  return la.from == lb.to && la.to == lb.from &&
         engine::Vec3::Dot(DirectionAt(a, la.length), DirectionAt(b, 0)) < -kStraight;
}

bool RoadNetwork::Corner(int a, int b, Vector3& corner) const {
  const Lane& la = lanes_[static_cast<size_t>(a)];
  const Lane& lb = lanes_[static_cast<size_t>(b)];
  const Vector3 p = la.points.back(), q = lb.points.front();
  const Vector3 u = DirectionAt(a, la.length), v = DirectionAt(b, 0);
  // This also keeps the divisor below well away from zero. The caller's corner is left untouched.
  if (std::fabs(engine::Vec3::Dot(u, v)) > kStraight) return false;
  // p + u·t = q + v·k on the ground: t from the 2-D cross product.
  const float cross = u.x * v.z - u.z * v.x;
  const Vector3 pq = Flat(q - p);
  // With p = (0,0,0), u = (0,0,1), q = (5,0,5) and v = (1,0,0), cross is -1 and t is 5, so the
  // corner is (0,0,5).
  const float t = (pq.x * v.z - pq.z * v.x) / cross;
  corner = p + u * t;
  // u is flat, so the sum above carries only p's height; the mean lies between both lanes.
  corner.y = (p.y + q.y) * 0.5f;
  return true;
}

}  // namespace vehicle
