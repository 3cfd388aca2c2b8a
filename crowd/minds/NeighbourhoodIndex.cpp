#include "crowd/minds/NeighbourhoodIndex.h"

#include "crowd/population/CitizenFactory.h"
#include "crowd/population/GajoCitizen.h"
#include "crowd/population/GajosLayer.h"
#include "platform/engine/Time.h"

#include <cmath>
#include <limits>

namespace crowd {

using engine::Vector3;
namespace Vec3 = engine::Vec3;

namespace {
// Cells of 4 m hold about four pedestrians on a busy pavement, and a square of three cells a side
// holds a citizen's neighbour radius (proxemia, 5.25 m by default).
constexpr float kCell = 4;
// Every square read reaches this much farther than it must, against the rounding of cell bounds.
constexpr float kSlack = 0.25f;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

NeighbourhoodIndex::NeighbourhoodIndex() : citizens_(kCell), pedestrians_(kCell) {}

NeighbourhoodIndex& NeighbourhoodIndex::Shared() {
  static NeighbourhoodIndex index;
  return index;
}

size_t NeighbourhoodIndex::bytes() const {
  return citizens_.bytes() + pedestrians_.bytes() + filed_.capacity() * sizeof(Vector3);
}

void NeighbourhoodIndex::Refresh() {
  const auto& citizens = CitizenFactory::listaGajos;
  const std::vector<Gajo*>& all = Gajo::All();
  const uint64_t frame = engine::Time::frameCount();
  if (built_ && frame == frame_ && changes_ == changesSeen_ && citizens.size() == citizenCount_ &&
      all.size() == pedestrianCount_)
    return;
  built_ = true;
  frame_ = frame;
  changesSeen_ = changes_;
  citizenCount_ = citizens.size();
  pedestrianCount_ = all.size();

  // A citizen gone since (a null reference) is filed nowhere in particular and never read.
  constexpr float kNowhere = std::numeric_limits<float>::quiet_NaN();
  filed_.resize(citizens.size());
  for (size_t i = 0; i < citizens.size(); ++i) {
    const GajoCitizen* g = citizens[i].get();
    filed_[i] = g ? g->transform()->position() : Vector3{kNowhere, kNowhere, kNowhere};
  }
  citizens_.Build(filed_.size(), [&](size_t i) { return engine::CrowdGrid::Item{static_cast<int>(i), &filed_[i].x, 0}; });
  filed_.resize(all.size());
  for (size_t i = 0; i < all.size(); ++i) filed_[i] = all[i]->transform()->position();
  pedestrians_.Build(filed_.size(), [&](size_t i) { return engine::CrowdGrid::Item{static_cast<int>(i), &filed_[i].x, 0}; });
}

NeighbourhoodScan NeighbourhoodIndex::Scan(const GajoCitizen& owner) {
  Refresh();
  NeighbourhoodScan scan;
  const Vector3 here = owner.transform()->position();
  FindProdutor(owner, here, scan);
  // From a place that is no place every distance is broken or endless: the list walk finds nobody.
  if (!Finite(here)) return scan;
  FindPartners(owner, here, scan);
  if (!scan.mate && !scan.prey) return scan;
  const float crowd = CrowdRadius(owner);
  const int layer = GajosLayer();
  GiveWayInCrowds(owner, CountCrowds(scan.prey.get(), scan.mate.get(), crowd, layer), crowd, layer, scan);
  return scan;
}

void NeighbourhoodIndex::FindPartners(const GajoCitizen& owner, const Vector3& here, NeighbourhoodScan& scan) const {
  const auto& citizens = CitizenFactory::listaGajos;
  const float hit = owner.hitDistance + 1, proxemia = owner.proxemia;
  // The first square covers both counters' radii; a broken radius counts nobody in the list walk either.
  const float counted = std::fmax(std::fmax(hit, proxemia), 0.0f);
  const float p[3] = {here.x, here.y, here.z};
  int prey = -1, mate = -1;  // list indices of the closest so far
  bool counting = true;
  // The citizen is read only when its distance could count: most candidates of a square are
  // dismissed on the grid's compact entries alone.
  const auto visit = [&](int i, const float* at, float) {
    const float d = Vec3::Distance(here, Vector3{at[0], at[1], at[2]});
    const bool near = counting && (d < hit || d < proxemia);
    // Nearer, or as near and earlier in the list: the list walk's winner whatever the visiting order.
    const bool nearerPrey = d < scan.distanceToPrey || (prey >= 0 && d == scan.distanceToPrey && i < prey);
    const bool nearerMate = d < scan.distanceToMate || (mate >= 0 && d == scan.distanceToMate && i < mate);
    if (!near && !nearerPrey && !nearerMate) return;
    const GajoCitizen* g = citizens[static_cast<size_t>(i)].get();
    if (!g || g->id == owner.id || g->iEstado != GajoState::VIVO) return;
    if (near) {
      if (d < hit) ++scan.interactingNeighbours;
      if (d < proxemia) ++scan.numNeighbours;
    }
    if ((!nearerPrey && !nearerMate) || IsInteracting(*g)) return;
    const int* genes = GenesOf(*g);
    if (nearerPrey && PreyTest(owner, genes)) {
      prey = i;
      scan.distanceToPrey = d;
    }
    if (nearerMate && MateTest(owner, genes)) {
      mate = i;
      scan.distanceToMate = d;
    }
  };
  // Squares of doubling size until nothing outside can be nearer (or as near) than the best found,
  // or nearer than the scan's "none" where nothing was found.
  for (float range = std::fmax(counted + kSlack, citizens_.cellSize());; range *= 2) {
    citizens_.Query(p, range, visit);
    counting = false;
    const float sure = range - kSlack;  // everyone not read stands farther than this
    const bool preyKnown = (prey >= 0 ? scan.distanceToPrey : NeighbourhoodScan::kNone) < sure;
    const bool mateKnown = (mate >= 0 ? scan.distanceToMate : NeighbourhoodScan::kNone) < sure;
    if ((preyKnown && mateKnown) || citizens_.Covers(p, range)) break;
  }
  if (prey >= 0) scan.prey = citizens[static_cast<size_t>(prey)].get();
  if (mate >= 0) scan.mate = citizens[static_cast<size_t>(mate)].get();
}

PartnerCrowds NeighbourhoodIndex::CountCrowds(const GajoCitizen* prey, const GajoCitizen* mate, float crowd,
                                              int layer) const {
  const std::vector<Gajo*>& all = Gajo::All();
  const auto around = [&](const GajoCitizen* partner) {
    int count = 0;
    if (!partner) return count;
    const Vector3 at = partner->transform()->position();
    const float p[3] = {at.x, at.y, at.z};
    pedestrians_.Query(p, crowd + kSlack, [&](int i, const float* q, float) {
      if (count <= kMostAround && Vec3::Distance(Vector3{q[0], q[1], q[2]}, at) <= crowd &&
          all[static_cast<size_t>(i)]->gameObject()->layer == layer)
        ++count;
    });
    return count;
  };
  return PartnerCrowds{around(prey), around(mate)};
}

}  // namespace crowd
