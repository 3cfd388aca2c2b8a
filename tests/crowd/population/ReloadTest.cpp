// A scene's population from the population builder: what it makes from the shipped data, and a
// scene loaded again (a retried level, a second visit) getting its population back as the first
// visit did.
#include "tests/crowd/population/CrowdWorld.h"

#include "content/scenes/PopulationBuilder.h"
#include "crowd/minds/Global.h"
#include "crowd/population/Mercadeiro.h"
#include "crowd/population/PopulationManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

#include <gtest/gtest.h>

namespace {

using crowd::CitizenFactory;
using engine::Vector3;

// Fixture for the population tests: Town lays out a small scene and hands it to the population
// builder, and Take counts what the scene then holds. The tests load Town, let game time pass,
// take a census and compare it with fixed numbers or with the census of an earlier visit.
class Reload : public sirens::testing::CrowdWorld {
 protected:
  static void Town() {
    Ground(80);
    content::PopulationSite site;
    // Three x values times two z values give six anchors, the number the first test expects on the
    // manager.
    for (float x : {-20.0f, 0.0f, 20.0f})
      for (float z : {-20.0f, 20.0f}) site.anchors.push_back({x, 0, z});
    site.bases = {{"market", {0, 0, 0}, std::nullopt},
                  {"bakery", {-25, 0, 0}, Vector3{5, 0, 5}},
                  {"workshop", {25, 0, 0}, Vector3{-5, 0, -5}}};
    for (float z : {-6.0f, 0.0f, 6.0f}) site.stalls.push_back({{-10, 0, z}, 90});
    content::BuildPopulation("Sandbox", site);
  }

  // Plain values, so two visits can be compared after the first scene's objects are gone. The ids
  // and suffixes stand in list order, so a changed order counts as a difference too.
  struct Census {
    size_t citizens = 0, workers = 0, merchants = 0, gajos = 0;
    std::vector<int> ids;
    std::vector<std::string> suffixes;  // what follows "(Clone)" in the names
    bool operator==(const Census&) const = default;
  };
  static Census Take() {
    Census c;
    c.citizens = CitizenFactory::listaGajos.size();
    c.workers = CitizenFactory::listaProdutores.size();
    c.merchants = engine::Object::FindObjectsOfType<crowd::Mercadeiro>().size();
    c.gajos = crowd::Gajo::All().size();
    for (const auto& g : CitizenFactory::listaGajos) {
      // An empty entry still takes a place, as -1, so the positions of the later ids do not shift.
      c.ids.push_back(g ? g->id : -1);
      const std::string& name = g ? g->gameObject()->name : "";
      // Cuts just after the first ')': "X(Clone)12" gives "12". Without a ')' find returns npos,
      // npos + 1 wraps to 0, and the whole name is kept.
      c.suffixes.push_back(name.substr(name.find(')') + 1));
    }
    return c;
  }
};

TEST_F(Reload, TheBuilderMakesTheScenesPopulationFromItsData) {
  Scene(Town);
  Seconds(4);
  const Census c = Take();
  EXPECT_EQ(c.citizens, 60u);
  EXPECT_EQ(c.workers, 5u);
  EXPECT_EQ(c.merchants, 3u);
  // The 60 citizens and 5 workers make 65; it is a lower bound because other kinds may be counted
  // here as well.
  EXPECT_GE(c.gajos, 65u);
  const auto* manager = engine::Object::FindObjectOfType<crowd::PopulationManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->gameObject()->name, "Mire Lund");
  EXPECT_EQ(manager->anchors.size(), 6u);
  for (const auto& a : manager->anchors) EXPECT_FALSE(a->GetComponent<engine::Renderer>()->enabled()) << "hidden in play";
  EXPECT_FALSE(log.Contains(engine::LogType::Warning, "population.json")) << "the shipped entry reads cleanly";
  EXPECT_FALSE(log.Contains(engine::LogType::Error, ""));
}

TEST_F(Reload, ASceneLoadedAgainGetsItsPopulationBackAsTheFirstTime) {
  const std::string scene = LoadBuiltScene(Town);
  Frames(1);
  Seconds(4);
  const Census first = Take();
  // Stops here if the first visit came out wrong, since two equally empty populations would
  // otherwise compare as equal.
  ASSERT_EQ(first.citizens, 60u);
  EXPECT_EQ(CitizenFactory::Instance(), engine::Object::FindObjectOfType<CitizenFactory>());

  // The third visit follows a scene that was itself a reload, so anything that piles up from load
  // to load shows here.
  for (int visit = 2; visit <= 3; ++visit) {
    engine::SceneManager::LoadScene(scene);
    Frames(1);
    EXPECT_FALSE(CitizenFactory::isQuitting()) << visit;
    EXPECT_EQ(crowd::Global::gameState, crowd::Global::GameStateType::GAME_INITIALIZING) << visit;
    Seconds(4);
    const Census again = Take();
    EXPECT_EQ(again.citizens, first.citizens) << visit;
    EXPECT_EQ(again.workers, first.workers) << visit;
    EXPECT_EQ(again.merchants, first.merchants) << visit;
    // Equal ids mean the numbering starts over with each load instead of running on from the
    // previous visit.
    EXPECT_EQ(again.ids, first.ids) << visit;
    EXPECT_EQ(again.suffixes, first.suffixes) << visit;
    // The list is static and outlives the scene; appending to it on every load would give 26 on
    // the second visit.
    EXPECT_EQ(crowd::MarkovTemplate::stateList.size(), 13u) << visit;
    CitizenFactory* factory = CitizenFactory::Instance();
    ASSERT_NE(factory, nullptr) << visit;
    EXPECT_EQ(factory, engine::Object::FindObjectOfType<CitizenFactory>()) << "the new scene's factory";
  }
}

TEST_F(Reload, OnlyQuittingTheApplicationEndsTheSingleInstance) {
  Scene(Town);
  // Shutting the engine down is what sets the quitting flag; the scene loads in the test above
  // leave it false.
  engine::Engine::Instance().Shutdown();
  EXPECT_TRUE(CitizenFactory::isQuitting());
  EXPECT_EQ(CitizenFactory::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[Singleton] Instance 'CitizenFactory' already destroyed on application quit. Won't create "
                           "again - returning null."));
  // A population starting afterwards (a new session in the same process) is not refused.
  Scene(Town);
  EXPECT_FALSE(CitizenFactory::isQuitting());
  EXPECT_NE(CitizenFactory::Instance(), nullptr);
}

}  // namespace
