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
// More pedestrians than this within kCrowdRadii agent radii of a prey or mate crowd it.
constexpr int kMostAround = 5;
constexpr float kCrowdRadii = 5;

const int* Genes(const GajoCitizen& g) { return g.blueprint && g.blueprint->dna ? g.blueprint->dna->data() : nullptr; }

bool Interacting(const GajoCitizen& g) {
  const BehaviorAI* mind = g.behavior.get();
  const InteractionHandler* h = mind ? mind->Interacao() : nullptr;
  return h && h->isInteracting;
}

// The pedestrians (on the layer "Gajos") within crowd of a prey and of a mate, counted in one pass
// up to kMostAround + 1.
struct Crowds {
  int aroundPrey = 0, aroundMate = 0;
};

Crowds Count(const GajoCitizen* prey, const GajoCitizen* mate, float crowd, int layer) {
  Crowds c;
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
    if (citizen && citizen->gameObject()->layer == layer && compatible(Genes(*citizen))) return citizen;
  }
  return nullptr;
}
}  // namespace

bool PreyTest(const GajoCitizen& owner, const int* o) {
  const int* m = Genes(owner);
  return m && o && (m[13] == o[10] || m[14] == o[11] || m[15] == o[12]);
}

bool MateTest(const GajoCitizen& owner, const int* o) {
  const int* m = Genes(owner);
  return m && o && (m[13] == o[13]) + (m[14] == o[14]) + (m[15] == o[15]) >= 2;
}

NeighbourhoodScan ScanNeighbourhood(const GajoCitizen& owner) {
  NeighbourhoodScan scan;
  const Vector3 here = owner.transform()->position();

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

  // The genes and the interaction are read only for a citizen nearer than the closest so far: the
  // tests of a farther one could not change the result.
  for (const engine::Ref<GajoCitizen>& ref : CitizenFactory::listaGajos) {
    GajoCitizen* g = ref.get();
    if (!g || g->id == owner.id || g->iEstado != GajoState::VIVO) continue;
    const float d = Vec3::Distance(here, g->transform()->position());
    if (d < owner.hitDistance + 1) ++scan.interactingNeighbours;
    if (d < owner.proxemia) ++scan.numNeighbours;
    const bool nearerPrey = d < scan.distanceToPrey, nearerMate = d < scan.distanceToMate;
    if ((!nearerPrey && !nearerMate) || Interacting(*g)) continue;
    const int* genes = Genes(*g);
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
  const Navigation* nav = owner.walker ? owner.walker->navigation() : nullptr;
  const float crowd = (nav && nav->agent() ? nav->agent()->radius() : 0) * kCrowdRadii;
  const int layer = GajosLayer();
  const Crowds crowds = Count(scan.prey.get(), scan.mate.get(), crowd, layer);
  if (crowds.aroundMate > kMostAround)
    scan.mate = Alternative(*scan.mate, crowd, layer, [&owner](const int* genes) { return MateTest(owner, genes); });
  if (crowds.aroundPrey > kMostAround)
    scan.prey = Alternative(*scan.prey, crowd, layer, [&owner](const int* genes) { return PreyTest(owner, genes); });
  return scan;
}

}  // namespace crowd
