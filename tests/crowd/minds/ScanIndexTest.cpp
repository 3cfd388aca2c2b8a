// The neighbourhood scan through grids against the list walk: on a lattice where many distances
// are equal (ties broken by list order), with busy, dead, crowded, far and lost citizens; and over
// a long seeded run, compared for every living citizen in the middle of the frames' ticks.
#include "crowd/minds/NeighbourhoodIndex.h"
#include "crowd/minds/NeighbourhoodScan.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Random.h"
#include "tests/crowd/minds/MindWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using crowd::GajoCitizen;
using crowd::NeighbourhoodScan;
using engine::Random;
using sirens::testing::Bits;

// The scan's whole result, so that two results compare with one line each.
std::string Describe(const NeighbourhoodScan& s) {
  const auto id = [](const auto& ref) { return ref ? std::to_string(ref->id) : std::string("none"); };
  return "produtor " + std::string(s.produtor ? s.produtor->gameObject()->name : "none") + " at " + std::to_string(s.distanceToProdutor) + ", prey " + id(s.prey) +
         " at " + std::to_string(s.distanceToPrey) + ", mate " + id(s.mate) + " at " + std::to_string(s.distanceToMate) +
         ", neighbours " + std::to_string(s.numNeighbours) + "/" + std::to_string(s.interactingNeighbours);
}

// The same float, broken ones included (an owner that stands nowhere is at a broken distance from all).
bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Both scans for every living citizen; the number of owners whose scans differ.
int Mismatches(std::string* first = nullptr) {
  int wrong = 0;
  for (const auto& ref : crowd::CitizenFactory::listaGajos) {
    const GajoCitizen* g = ref.get();
    if (!g || g->iEstado != crowd::GajoState::VIVO) continue;
    const NeighbourhoodScan a = crowd::ScanNeighbourhood(*g);
    const NeighbourhoodScan b = crowd::NeighbourhoodIndex::Shared().Scan(*g);
    const bool same = a.produtor.get() == b.produtor.get() && a.prey.get() == b.prey.get() &&
                      a.mate.get() == b.mate.get() && Same(a.distanceToProdutor, b.distanceToProdutor) &&
                      Same(a.distanceToPrey, b.distanceToPrey) && Same(a.distanceToMate, b.distanceToMate) &&
                      a.numNeighbours == b.numNeighbours && a.interactingNeighbours == b.interactingNeighbours;
    if (same) continue;
    if (!wrong++ && first)
      *first = "citizen " + std::to_string(g->id) + ": list walk " + Describe(a) + "; index " + Describe(b);
  }
  return wrong;
}

Bits Draw() { return {Random::Range(0, 2), Random::Range(0, 2), Random::Range(0, 2)}; }

class ScanIndex : public sirens::testing::MindWorld {};

TEST_F(ScanIndex, OnALatticeOfEqualDistancesTheIndexDecidesAsTheListWalk) {
  Random::InitState(11);
  Producer({4, 0, 4}, {1, 0, 1});
  Producer({-4, 0, 4}, {1, 0, 1});  // as near to the lattice's middle as the first
  for (int x = -6; x <= 6; ++x)
    for (int z = -6; z <= 6; ++z) Person({static_cast<float>(x), 0, static_cast<float>(z)}, Draw(), Draw());
  // A knot of pedestrians that crowds whoever is the partner in it, a partner far away, one lost.
  for (int i = 0; i < 8; ++i) Person({15, 0, 15 + 0.3f * static_cast<float>(i)}, Draw(), Draw());
  Person({-2000, 0, 1500}, {1, 1, 1}, {1, 0, 1});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Person({nan, 0, 0}, {1, 1, 1}, {1, 1, 1});
  // Some busy, some dead, one whose neighbours are counted over a wide radius.
  auto& all = crowd::CitizenFactory::listaGajos;
  for (size_t i = 0; i < all.size(); ++i) {
    if (i % 7 == 3) Link(*all[i]).isInteracting = true;
    if (i % 11 == 5) all[i]->iEstado = crowd::GajoState::ZOMBIE;
  }
  all[20]->proxemia = 9;

  std::string first;
  EXPECT_EQ(Mismatches(&first), 0) << first;
  // A citizen put elsewhere within the frame is seen where it stands now.
  all[0]->transform()->SetPosition({0.5f, 0, 0.5f});
  crowd::NeighbourhoodIndex::Invalidate();
  EXPECT_EQ(Mismatches(&first), 0) << first;
}

// Compares both scans for every living citizen every other frame, among the citizens' clocks.
class Comparer : public engine::MonoBehaviour {
 public:
  int owners = 0, wrong = 0, frames = 0;
  std::string first;
  void Start() override { StartCoroutine(Compare(), "Compare"); }

 private:
  engine::Routine Compare() {
    for (;;) {
      wrong += Mismatches(first.empty() ? &first : nullptr);
      for (const auto& ref : crowd::CitizenFactory::listaGajos) owners += ref && ref->iEstado == crowd::GajoState::VIVO;
      ++frames;
      co_await engine::NextFrame{};
      co_await engine::NextFrame{};
    }
  }
};

TEST_F(ScanIndex, OverALongSeededRunTheIndexDecidesAsTheListWalk) {
  Random::InitState(5);
  Producer({10, 0, -10}, {1, 0, 0});
  Producer({-10, 0, -10}, {0, 1, 1});
  UseAnchors({{20, 0, -20}, {-20, 0, -20}});
  for (int i = 0; i < 100; ++i)
    Person({Random::Range(-25.0f, 25.0f), 0, Random::Range(-25.0f, 25.0f)}, Draw(), Draw());
  auto* comparer = engine::GameObject::Create("Comparer")->AddComponent<Comparer>();
  Seconds(60);
  EXPECT_EQ(comparer->wrong, 0) << comparer->first;
  EXPECT_GT(comparer->frames, 1700);
  EXPECT_GT(comparer->owners, 100 * 1500) << "most citizens stay alive to be compared";
}

}  // namespace
