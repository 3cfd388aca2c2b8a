// The population set-up: the manager's copy into the factory, generation (workers at once, adults
// 0.05 s apart, followers in their shares), the free-point search, and the factory's list when
// a citizen is removed.
#include "tests/crowd/population/CrowdWorld.h"

#include "crowd/minds/Global.h"
#include "crowd/population/PopulationManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

namespace {

using crowd::CitizenFactory;
using crowd::Global;
using engine::Vector3;

// Fixture for the factory's static lists and counters. Tests of the boot sequence build a scene
// with a population manager through Population() and let frames run; the others fill the template
// and anchor lists themselves and call the factory's functions directly. The base fixture empties
// the population before and after each test, which keeps the shared static state from leaking
// between them.
class Factory : public sirens::testing::CrowdWorld {
 protected:
  // A scene with a ground and a population manager: quantity adults, one anchor, and a one-state
  // worker definition of workers workers (none when 0).
  void Population(int quantity, int workers, bool withAnchor = true) {
    // The builder runs while the scene loads, and Scene() then runs one frame. When Population()
    // returns, the manager has therefore had its first frame, and the workers already exist.
    Scene([=] {
      Ground();
      auto* manager = engine::GameObject::Create("Population")->AddComponent<crowd::PopulationManager>();
      manager->quantity = quantity;
      manager->influenceRadius = 6;
      manager->templatesCitizens.emplace_back(Figure("Adult"));
      if (withAnchor) manager->anchors.emplace_back(Anchor({5, 0, 5}));
      if (workers > 0) {
        crowd::Worker w;
        w.count = workers;
        w.actor = Figure("Baker");
        // The same object serves as the worker's base and as a key point in the manager's list.
        w.baseAnchor = Anchor({-10, 0, -10}, "Bakery");
        manager->workersDB.list.push_back(w);
        manager->KeyPointsWorkers.push_back(w.baseAnchor);
      }
    });
  }
};

TEST_F(Factory, WorkersComeAtOnceAndAdultsOneEvery50Milliseconds) {
  Population(5, 2);
  ASSERT_NE(engine::GameObject::Find("Mire Lund"), nullptr) << "the manager names its object";
  EXPECT_EQ(CitizenFactory::listaProdutores.size(), 2u) << "workers on the boot's first frame";
  EXPECT_TRUE(CitizenFactory::listaGajos.empty());
  EXPECT_EQ(Global::gameState, Global::GameStateType::GAME_INITIALIZING);
  EXPECT_EQ(CitizenFactory::qtGajosBeginingPopulation, 5);

  // Time is measured from the end of the boot frame, not from the start of the engine.
  const double start = engine::Time::timeAsDouble();
  std::vector<double> bornAt;
  // The limit of one second ends the loop if too few adults appear; the assertion after it then
  // reports the shortage.
  while (bornAt.size() < 5 && engine::Time::timeAsDouble() - start < 1) {
    Frames(1);
    while (bornAt.size() < CitizenFactory::listaGajos.size()) bornAt.push_back(engine::Time::timeAsDouble() - start);
  }
  ASSERT_EQ(bornAt.size(), 5u);
  for (size_t k = 0; k < bornAt.size(); ++k) {
    // The first adult comes after one interval, not at once: 0.05 s for k = 0 and 0.25 s for k =
    // 4. Births are only noticed at the end of a frame, so a deviation of one frame of 1/60 s is
    // allowed.
    EXPECT_NEAR(bornAt[k], 0.05 * static_cast<double>(k + 1), 1.0 / 60 + 1e-6) << k;
    const crowd::GajoCitizen* c = CitizenFactory::listaGajos[k].get();
    EXPECT_EQ(c->id, static_cast<int>(k));
    // Instantiate appends "(Clone)" to the template's name, and the factory adds the number.
    EXPECT_EQ(c->gameObject()->name, "Adult(Clone)" + std::to_string(k));
    EXPECT_EQ(CitizenFactory::getIndexGajo(static_cast<int>(k)), static_cast<int>(k));
  }
  EXPECT_EQ(Global::gameState, Global::GameStateType::GAME_READY_HAS_AT_LEAST_ONE_CHARACTER);
  Seconds(1);
  EXPECT_EQ(CitizenFactory::listaGajos.size(), 5u) << "no more than the quantity";
  EXPECT_EQ(CitizenFactory::i, 5);
}

TEST_F(Factory, WithoutAdultsTheCrowdStaysInitialisingAndTheWorkersStillCome) {
  // Workers do not change the game state: it leaves GAME_INITIALIZING with the first adult, and
  // here none comes.
  Population(0, 3);
  Seconds(0.5);
  EXPECT_TRUE(CitizenFactory::listaGajos.empty());
  EXPECT_EQ(CitizenFactory::listaProdutores.size(), 3u);
  EXPECT_EQ(Global::gameState, Global::GameStateType::GAME_INITIALIZING);
}

TEST_F(Factory, WithoutAnchorsEveryAttemptIsLoggedAndNothingIsMade) {
  Population(3, 0, false);
  // Half a second is ample for three attempts 0.05 s apart. Since the counter also advances on a
  // failed attempt, the message count stops at 3 instead of growing with time.
  Seconds(0.5);
  EXPECT_TRUE(CitizenFactory::listaGajos.empty());
  EXPECT_EQ(log.Count("Please add at least one anchor to the scene"), 3);
  EXPECT_EQ(CitizenFactory::i, 3) << "the counter still advances";
}

TEST_F(Factory, ASceneWithoutANavigationMeshIsToldSoOnItsFirstFrame) {
  // No ground is built, so there is nothing walkable to bake a mesh from.
  Scene([] { engine::GameObject::Create("Population")->AddComponent<crowd::PopulationManager>(); });
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Looks like you forgot to create a navmesh before running"));
}

TEST_F(Factory, AWorkerDefinitionWithoutABaseYieldsOneMessagePerWorkerAndItsTemplateEndsInactive) {
  Scene();
  crowd::ClassWorkerProducao def;
  def.count = 3;
  def.boneco = Figure("Baker");
  // The list holds a copy of the definition, but both refer to the same template object, so the
  // deactivation can be checked through def below.
  CitizenFactory::listaDefinicaoWorkers.push_back(def);
  engine::GameObject::Create("Boot")->AddComponent<CitizenFactory>()->GenerateWorkingPopulation();
  EXPECT_EQ(log.Count("Please add a base object to the worker definition!"), 3);
  EXPECT_TRUE(CitizenFactory::listaProdutores.empty());
  EXPECT_FALSE(def.boneco->activeSelf());
}

// Every adult draws whether it brings an adult companion (2.5 %) or, failing that, a child
// (5 % of the rest); never both.
TEST_F(Factory, FollowersComeInTheirShares) {
  // The ground reaches 100 from the centre to each side, well beyond the range of 60 used around
  // the anchor.
  Scene([] { Ground(200); });
  UseAnchors({{0, 0, 0}});
  CitizenFactory::listaTemplates_Adults_Production.emplace_back(Figure("Adult"));
  CitizenFactory::listaTemplates_Children_Production.emplace_back(Figure("Child"));
  constexpr int kAdults = 800;
  // No frames run between the calls, so the 800 adults are made without being simulated.
  for (int n = 0; n < kAdults; ++n) CitizenFactory::criaGajo_Producao(n, 60);
  int companions = 0, children = 0;
  for (const auto* f : engine::Object::FindObjectsOfType<crowd::GajoFollower>()) {
    (f->walkingMode == crowd::GajoFollower::WalkingMode::ADULT ? companions : children)++;
    EXPECT_NE(f->_pai.get(), nullptr);
  }
  EXPECT_EQ(CitizenFactory::listaGajos.size(), static_cast<size_t>(kAdults)) << "followers are not listed";
  // 800 × 0.025 = 20 companions are expected, and 800 × 0.975 × 0.05 = 39 children. The margins of
  // 12 and 18 are a little under three standard deviations of such draws (about 4.4 and 6.1).
  EXPECT_NEAR(companions, kAdults * 0.025, 12);
  EXPECT_NEAR(children, kAdults * 0.975 * 0.05, 18);
  EXPECT_GT(companions, 0);
  EXPECT_GT(children, 0);
}

TEST_F(Factory, AFreePointIsOnTheMeshWithinFiveMetresAtLeast) {
  Scene([] { Ground(100); });
  float farthest = 0;
  for (int n = 0; n < 200; ++n) {
    const Vector3 p = CitizenFactory::v3GetValidCoordinate({0, 0, 0}, 1);
    engine::NavMeshHit hit;
    ASSERT_TRUE(engine::NavMesh::SamplePosition(p, hit, 0.01f, engine::NavMesh::AllAreas));
    // The height of p is used for the centre too, so only the horizontal distance counts.
    farthest = std::max(farthest, engine::Vec3::Distance(p, {0, p.y, 0}));
  }
  EXPECT_LE(farthest, 5.0f + 1e-3f) << "a range of 1 searches within 5";
  // A point farther out than 2 shows that the requested range of 1 was really widened.
  EXPECT_GT(farthest, 2.0f);
}

TEST_F(Factory, AFullPlaceGivesTheAnchorItselfAfter250Attempts) {
  // A walkable island of 2 × 2 with two pedestrians on it: every mesh point has both within 2.
  Scene([] { Ground(2); });
  Citizen({-0.3f, 0, 0});
  Citizen({0.3f, 0, 0});
  // The anchor hangs 3 above the ground, so it cannot be mistaken for a point found on the mesh.
  // Even a corner of the island, (1, 0, 1), is only about 1.64 from the farther pedestrian at x =
  // -0.3, which is under 2.
  const Vector3 anchor{0, 3, 0};
  engine::Random::InitState(9);
  EXPECT_EQ(CitizenFactory::v3GetValidCoordinate(anchor, 5), anchor);
  // One draw of a point in the unit sphere per attempt, and nothing else.
  engine::Random::InitState(9);
  for (int n = 0; n < 250; ++n) engine::Random::insideUnitSphere();
  // The value after 250 draws marks the position in the random sequence. One attempt more or less,
  // or an extra draw inside the search, would make the search leave the generator elsewhere, and
  // the last comparison would fail.
  const float next = engine::Random::value();
  engine::Random::InitState(9);
  CitizenFactory::v3GetValidCoordinate(anchor, 5);
  EXPECT_EQ(engine::Random::value(), next);
}

TEST_F(Factory, ARemovedCitizenLeavesAnEmptySlotAndAReplacementJoinsTheEnd) {
  Scene();
  UseAnchors({{5, 0, 5}});
  CitizenFactory::listaTemplates_Adults_Production.emplace_back(Figure("Adult"));
  for (int n = 0; n < 3; ++n) CitizenFactory::criaGajo_Producao(n, 5);
  crowd::GajoCitizen* middle = CitizenFactory::listaGajos[1].get();
  // Copies the handle, not the genes: it keeps the genome reachable after the removal, and the
  // comparison below asks for the very same array rather than equal values.
  const auto genes = middle->blueprint->dna;
  middle->remove();
  // Three original slots, one of them now empty, plus the replacement at the end. Code that walks
  // the list has to expect empty references.
  ASSERT_EQ(CitizenFactory::listaGajos.size(), 4u);
  EXPECT_FALSE(CitizenFactory::listaGajos[1]) << "the slot is emptied, not taken out";
  EXPECT_EQ(CitizenFactory::getIndexGajo(2), 2) << "the others keep their places";
  // The lookup goes by id, and -1 means that no listed citizen has it.
  EXPECT_EQ(CitizenFactory::getIndexGajo(1), -1);
  const crowd::GajoCitizen* replacement = CitizenFactory::listaGajos[3].get();
  // The id goes on after 0, 1 and 2, whereas the number in the name is a different one and may
  // repeat.
  EXPECT_EQ(replacement->id, 3);
  EXPECT_EQ(replacement->gameObject()->name, "Adult(Clone)2");
  EXPECT_EQ(replacement->blueprint->dna, genes) << "it takes over the removed citizen's genome";
  Frames(1);
  EXPECT_EQ(engine::Object::FindObjectsOfType<crowd::GajoCitizen>().size(), 3u);
}

}  // namespace
