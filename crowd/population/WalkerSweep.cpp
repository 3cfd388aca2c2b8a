#include "crowd/population/WalkerSweep.h"

#include "crowd/minds/NeighbourhoodIndex.h"
#include "crowd/population/Gajo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace crowd {

using engine::Vector2;
using engine::Vector3;
namespace Vec3 = engine::Vec3;

namespace {
// Cells of 2 m hold a pedestrian or two on a busy pavement; a probe of a metre or so reads four.
constexpr float kCell = 2;
// Every box read reaches this much farther than it must, against the rounding of cell bounds; a
// capsule passed over from above clears the probe by at least kGrazing more than the exact test needs.
constexpr float kSlack = 0.25f, kGrazing = 1e-3f;
}  // namespace

WalkerSweep::WalkerSweep() : grid_(kCell) {}

WalkerSweep& WalkerSweep::Shared() {
  static WalkerSweep sweep;
  return sweep;
}

size_t WalkerSweep::bytes() const {
  return grid_.bytes() + filed_.capacity() * sizeof(Filed) + centres_.capacity() * sizeof(Vector3) +
         swept_.capacity() * sizeof(engine::RaycastHit);
}

void WalkerSweep::Refresh() {
  const std::vector<Gajo*>& all = Gajo::All();
  const uint64_t frame = engine::Time::frameCount(), changes = NeighbourhoodIndex::changes();
  const float fixedTime = engine::Time::fixedTime();
  if (built_ && frame == frame_ && fixedTime == fixedTime_ && changes == changesSeen_ && all.size() == count_) return;
  built_ = true;
  frame_ = frame;
  fixedTime_ = fixedTime;
  changesSeen_ = changes;
  count_ = all.size();

  filed_.clear();
  centres_.clear();
  reach_ = 0;
  for (const Gajo* g : all) {
    engine::CapsuleCollider* c = g->capsule ? g->capsule.get() : g->GetComponent<engine::CapsuleCollider>();
    if (!c || !c->isActiveAndEnabled()) continue;
    const engine::ColliderShape shape = c->worldShape();
    Vector3 a, b;
    shape.Segment(a, b);
    const float reach = shape.radius + 0.5f * std::hypot(a.x - b.x, a.z - b.z);
    reach_ = std::max(reach_, reach);
    filed_.push_back({c, shape, reach, engine::LayerMask::BitOf(c->gameObject()->layer), c->isTrigger()});
    centres_.push_back(shape.center);
  }
  grid_.Build(centres_.size(), [&](size_t i) { return engine::CrowdGrid::Item{static_cast<int>(i), &centres_[i].x, 0}; });
}

template <typename Visit>
void WalkerSweep::Near(const Vector3& from, const Vector3& to, float radius, const Visit& visit) const {
  const Vector3 lo = glm::min(from, to), hi = glm::max(from, to);
  const float range = 0.5f * std::max(hi.x - lo.x, hi.z - lo.z) + radius + reach_ + kSlack;
  const float middle[3] = {0.5f * (lo.x + hi.x), 0, 0.5f * (lo.z + hi.z)};
  // Seen from above, a capsule farther from the probe's track than the probe's radius and its own
  // reach cannot be touched: most candidates of a cell go without an exact test.
  const Vector2 a{from.x, from.z}, ab = Vector2{to.x, to.z} - a;
  const float length2 = glm::dot(ab, ab);
  grid_.Query(middle, range, [&](int id, const float* p, float) {
    const Filed& f = filed_[static_cast<size_t>(id)];
    const Vector2 ap = Vector2{p[0], p[2]} - a;
    const float t = length2 > 0 ? std::clamp(glm::dot(ap, ab) / length2, 0.0f, 1.0f) : 0.0f;
    const Vector2 off = ap - ab * t;
    const float clear = radius + f.reach + kGrazing;
    if (glm::dot(off, off) <= clear * clear) visit(f);
  });
}

bool WalkerSweep::Seen(const Filed& f, int layerMask) {
  return (layerMask & f.layerBit) != 0 && (!f.trigger || engine::Physics::queriesHitTriggers());
}

int WalkerSweep::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                            std::vector<engine::RaycastHit>& hits, float maxDistance, int layerMask) {
  hits.clear();
  const Vector3 dir = Vec3::Normalized(direction);
  if (Vec3::SqrMagnitude(dir) == 0 || !(maxDistance >= 0)) return 0;
  radius = std::max(radius, 1e-4f);
  Refresh();
  swept_.clear();
  Near(origin, origin + dir * maxDistance, radius, [&](const Filed& f) {
    if (!Seen(f, layerMask)) return;
    engine::RaycastHit h;
    h.collider = f.collider;
    if (f.shape.OverlapsSphere(origin, radius)) {
      h.normal = -dir;
      hits.push_back(h);
      return;
    }
    // The sphere's centre first touches the capsule where it enters the capsule grown by the radius.
    engine::ColliderShape grown = f.shape;
    grown.radius += radius;
    float t0 = 0, t1 = 0;
    if (!grown.LineInterval(origin, dir, t0, t1) || t0 < 0 || t0 > maxDistance) return;
    const Vector3 centre = origin + dir * t0;
    h.point = f.shape.ClosestPoint(centre);
    h.normal = Vec3::Normalized(centre - h.point);
    h.distance = t0;
    swept_.push_back(h);
  });
  // Those it starts inside by creation, then the others by distance (and creation among equals).
  auto byOrder = [](const engine::RaycastHit& a, const engine::RaycastHit& b) {
    return a.collider->creationOrder() < b.collider->creationOrder();
  };
  std::sort(hits.begin(), hits.end(), byOrder);
  std::sort(swept_.begin(), swept_.end(), [&](const engine::RaycastHit& a, const engine::RaycastHit& b) {
    return a.distance < b.distance || (a.distance == b.distance && byOrder(a, b));
  });
  hits.insert(hits.end(), swept_.begin(), swept_.end());
  return static_cast<int>(hits.size());
}

bool WalkerSweep::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
  const Vector3 dir = Vec3::Normalized(direction);
  if (Vec3::SqrMagnitude(dir) == 0 || !(maxDistance > 0)) return false;
  Refresh();
  bool met = false;
  Near(origin, origin + dir * maxDistance, 0, [&](const Filed& f) {
    float t0 = 0, t1 = 0;
    met = met || (Seen(f, layerMask) && f.shape.LineInterval(origin, dir, t0, t1) && t0 > 0 && t0 <= maxDistance);
  });
  return met;
}

}  // namespace crowd
