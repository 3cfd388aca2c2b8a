#include "crowd/minds/NeighbourhoodScan.h"

#include "crowd/minds/BehaviorAI.h"
#include "crowd/minds/InteractionHandler.h"
#include "crowd/population/CitizenFactory.h"
#include "crowd/population/GajoCitizen.h"
#include "crowd/population/GajoWorker.h"
#include "crowd/population/GajosLayer.h"
#include "crowd/population/WalkerAI.h"
#include "crowd/population/Navigation.h"

namespace crowd {

using engine::Vector3;
namespace Vec3 = engine::Vec3;

namespace {
// A partner's crowd reaches this many of the owner's agent radii.
constexpr float kCrowdRadii = 5;

// The pedestrians (on the layer "Gajos") within crowd of a prey and of a mate, counted in one pass
// up to kMostAround + 1.
PartnerCrowds Count(const GajoCitizen* prey, const GajoCitizen* mate, float crowd, int layer) {
  PartnerCrowds c;
  const Vector3 preyAt = prey ? prey->transform()->position() : Vector3{0, 0, 0};
  const Vector3 mateAt = mate ? mate->transform()->position() : Vector3{0, 0, 0};
  for (const Gajo* g : Gajo::All()) {
    const Vector3 p = g->transform()->position();
    const bool nearPrey = prey && c.aroundPrey <= kMostAround && Vec3::Distance(p, preyAt) <= crowd;
    const bool nearMate = mate && c.aroundMate <= kMostAround && Vec3::Distance(p, mateAt) <= crowd;
    if ((!nearPrey && !nearMate) || g->gameObject()->layer != layer) continue;
    c.aroundPrey += nearPrey;
    c.aroundMate += nearMate;
  }
  return c;
}

// The last compatible citizen on the layer farther than crowd from a crowded partner, or none.
template <typename Compatible>
GajoCitizen* Alternative(const GajoCitizen& crowded, float crowd, int layer, Compatible&& compatible) {
  const Vector3 at = crowded.transform()->position();
  const std::vector<Gajo*>& all = Gajo::All();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if (Vec3::Distance((*it)->transform()->position(), at) <= crowd) continue;
    auto* citizen = dynamic_cast<GajoCitizen*>(*it);
    if (citizen && citizen->gameObject()->layer == layer && compatible(GenesOf(*citizen))) return citizen;
  }
  return nullptr;
}
}  // namespace

const int* GenesOf(const GajoCitizen& g) { return g.blueprint && g.blueprint->dna ? g.blueprint->dna->data() : nullptr; }

bool IsInteracting(const GajoCitizen& g) {
  const BehaviorAI* mind = g.behavior.get();
  const InteractionHandler* h = mind ? mind->Interacao() : nullptr;
  return h && h->isInteracting;
}

float CrowdRadius(const GajoCitizen& owner) {
  const Navigation* nav = owner.walker ? owner.walker->navigation() : nullptr;
  return (nav && nav->agent() ? nav->agent()->radius() : 0) * kCrowdRadii;
}

void GiveWayInCrowds(const GajoCitizen& owner, const PartnerCrowds& crowds, float crowd, int layer,
                     NeighbourhoodScan& scan) {
  if (crowds.aroundMate > kMostAround)
    scan.mate = Alternative(*scan.mate, crowd, layer, [&owner](const int* genes) { return MateTest(owner, genes); });
  if (crowds.aroundPrey > kMostAround)
    scan.prey = Alternative(*scan.prey, crowd, layer, [&owner](const int* genes) { return PreyTest(owner, genes); });
}

bool PreyTest(const GajoCitizen& owner, const int* o) {
  const int* m = GenesOf(owner);
  return m && o && (m[13] == o[10] || m[14] == o[11] || m[15] == o[12]);
}

bool MateTest(const GajoCitizen& owner, const int* o) {
  const int* m = GenesOf(owner);
  return m && o && (m[13] == o[13]) + (m[14] == o[14]) + (m[15] == o[15]) >= 2;
}

void FindProdutor(const GajoCitizen& owner, const Vector3& here, NeighbourhoodScan& scan) {
  for (const engine::Ref<GajoWorker>& ref : CitizenFactory::listaProdutores) {
    GajoWorker* w = ref.get();
    if (!w) continue;
    const float d = Vec3::Distance(here, w->transform()->position());
    if (d >= scan.distanceToProdutor) continue;
    const auto genes = w->dna();
    if (PreyTest(owner, genes ? genes->data() : nullptr)) {
      scan.produtor = w;
      scan.distanceToProdutor = d;
    }
  }
}

NeighbourhoodScan ScanNeighbourhood(const GajoCitizen& owner) {
  NeighbourhoodScan scan;
  const Vector3 here = owner.transform()->position();
  FindProdutor(owner, here, scan);

  // The genes and the interaction are read only for a citizen nearer than the closest so far: the
  // tests of a farther one could not change the result.
  for (const engine::Ref<GajoCitizen>& ref : CitizenFactory::listaGajos) {
    GajoCitizen* g = ref.get();
    if (!g || g->id == owner.id || g->iEstado != GajoState::VIVO) continue;
    const float d = Vec3::Distance(here, g->transform()->position());
    if (d < owner.hitDistance + 1) ++scan.interactingNeighbours;
    if (d < owner.proxemia) ++scan.numNeighbours;
    const bool nearerPrey = d < scan.distanceToPrey, nearerMate = d < scan.distanceToMate;
    if ((!nearerPrey && !nearerMate) || IsInteracting(*g)) continue;
    const int* genes = GenesOf(*g);
    if (nearerPrey && PreyTest(owner, genes)) {
      scan.prey = g;
      scan.distanceToPrey = d;
    }
    if (nearerMate && MateTest(owner, genes)) {
      scan.mate = g;
      scan.distanceToMate = d;
    }
  }

  // A prey or mate with more than kMostAround pedestrians near it gives way to the last compatible
  // citizen outside that crowd, or to none; the distance stays the crowded one's.
  if (!scan.mate && !scan.prey) return scan;
  const float crowd = CrowdRadius(owner);
  const int layer = GajosLayer();
  GiveWayInCrowds(owner, Count(scan.prey.get(), scan.mate.get(), crowd, layer), crowd, layer, scan);
  return scan;
}

}  // namespace crowd
