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

// A prey or mate with more than kMostAround pedestrians near it gives way to the last compatible
// citizen outside that crowd (or to none).
struct Crowding {
  const GajoCitizen* target = nullptr;
  Vector3 at{0, 0, 0};
  int around = 0;
  GajoCitizen* alternative = nullptr;
};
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
    const auto genes = w->dna();
    if (d < scan.distanceToProdutor && PreyTest(owner, genes ? genes->data() : nullptr)) {
      scan.produtor = w;
      scan.distanceToProdutor = d;
    }
  }

  for (const engine::Ref<GajoCitizen>& ref : CitizenFactory::listaGajos) {
    GajoCitizen* g = ref.get();
    if (!g || g->id == owner.id || g->iEstado != GajoState::VIVO) continue;
    const float d = Vec3::Distance(here, g->transform()->position());
    const int* genes = Genes(*g);
    const bool free = !Interacting(*g);
    if (d < scan.distanceToPrey && free && PreyTest(owner, genes)) {
      scan.prey = g;
      scan.distanceToPrey = d;
    }
    if (d < scan.distanceToMate && free && MateTest(owner, genes)) {
      scan.mate = g;
      scan.distanceToMate = d;
    }
    if (d < owner.hitDistance + 1) ++scan.interactingNeighbours;
    if (d < owner.proxemia) ++scan.numNeighbours;
  }

  Crowding mate{scan.mate.get()}, prey{scan.prey.get()};
  if (!mate.target && !prey.target) return scan;
  if (mate.target) mate.at = mate.target->transform()->position();
  if (prey.target) prey.at = prey.target->transform()->position();
  const Navigation* nav = owner.walker ? owner.walker->navigation() : nullptr;
  const float crowd = (nav && nav->agent() ? nav->agent()->radius() : 0) * kCrowdRadii;
  const int layer = GajosLayer();
  for (Gajo* other : Gajo::All()) {
    if (other->gameObject()->layer != layer) continue;
    const Vector3 p = other->transform()->position();
    auto* citizen = dynamic_cast<GajoCitizen*>(other);
    const int* genes = citizen ? Genes(*citizen) : nullptr;
    if (mate.target) {
      if (Vec3::Distance(p, mate.at) <= crowd) ++mate.around;
      else if (citizen && MateTest(owner, genes)) mate.alternative = citizen;
    }
    if (prey.target) {
      if (Vec3::Distance(p, prey.at) <= crowd) ++prey.around;
      else if (citizen && PreyTest(owner, genes)) prey.alternative = citizen;
    }
  }
  if (mate.around > kMostAround) scan.mate = mate.alternative;
  if (prey.around > kMostAround) scan.prey = prey.alternative;
  return scan;
}

}  // namespace crowd
