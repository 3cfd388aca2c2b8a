// The population data tables: the shipped entries name what exists and give every gameplay scene a
// city's worth of citizens, and a faulty table is reported by file, entry and field without
// stopping the scene.
#include "content/scenes/CharacterTemplates.h"
#include "content/scenes/PopulationPlan.h"
#include "crowd/population/CrowdControllers.h"
#include "platform/animation/AnimationClip.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using content::PopulationPlan;

// Loads population plans by scene name and checks what comes of them. The first test follows the
// actor and clip names of the shipped plans to the templates and clips they must lead to. The
// second points the engine at a temporary folder with a faulty table and judges the result from
// two sides: the warnings in the log and the plan that was still returned.
class PopulationData : public sirens::testing::EngineFixture {};

TEST_F(PopulationData, TheShippedPopulationsNameTemplatesAndClipsThatExist) {
  // Registration and the controller load come before the loop, whose lookups find templates and
  // clips by name.
  content::RegisterCharacterTemplates();
  crowd::LoadCrowdController(crowd::kMercadeiroController);
  for (const char* scene : {"Sandbox", "GamePlay_Fire", "GamePlay_Ambulance"}) {
    const PopulationPlan plan = PopulationPlan::Load(scene);
    // The sandbox needs only one citizen, while each gameplay scene needs at least 100.
    EXPECT_GE(plan.citizens, std::string(scene) == "Sandbox" ? 1 : 100) << scene;
    std::vector<std::string> names = plan.adults;
    names.insert(names.end(), plan.children.begin(), plan.children.end());
    for (const auto& w : plan.workers) {
      names.push_back(w.actor);
      EXPECT_NE(engine::AnimationClip::Find(w.production), nullptr) << scene << " " << w.production;
      // A worker may have no transaction clip, so it is looked up only when one is named; the
      // production clip is required.
      if (!w.transaction.empty()) {
        EXPECT_NE(engine::AnimationClip::Find(w.transaction), nullptr) << scene;
      }
    }
    for (const auto& m : plan.merchants) names.push_back(m.actor);
    for (const std::string& name : names)
      EXPECT_NE(engine::Resources::LoadTemplate(content::CharacterResource(name)), nullptr) << scene << " " << name;
    EXPECT_FALSE(plan.workers.empty()) << scene;
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty log.
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

TEST_F(PopulationData, AFaultIsReportedByFileEntryAndFieldAndTheRestStillReads) {
  sirens::testing::TempDir content;
  std::filesystem::create_directories(content.path() / "data");
  engine::Files::WriteAllText(content.path() / "data/population.json", R"({
    "Town": {
      "citizens": -3, "adults": ["Adult_Ana"], "children": "Child_Rui", "colour": 1,
      "workers": [
        {"profession": "Three_States", "count": 2, "actor": "Worker_Padeiro", "base": "bakery"},
        {"count": 1, "base": "workshop"}
      ],
      "merchants": [{"actor": "Merchant_Rosa", "idleAction": 9}]
    }
  })");
  // The table is on disk before the content path moves to it; the data folder stays as it was.
  engine::Application::SetPaths(dataDir, content.path());
  const PopulationPlan plan = PopulationPlan::Load("Town");
  for (const char* warning : {"citizens must be a whole number in [0, 100000], not -3; keeping 0",
                              "children must be a list of non-empty texts, not \"Child_Rui\"; keeping []",
                              "colour is not a field of this table (a typo?); ignored",
                              "workers[0].profession must be one of \"One_State\", \"Two_States\", not "
                              "\"Three_States\"; keeping \"One_State\"",
                              "workers[1].actor is missing; the workers are skipped",
                              "merchants[0].idleAction must be a whole number in [1, 8], not 9; keeping 1"})
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, std::string("data/population.json: Town: ") + warning))
        << warning;
  // The value -3 is out of range, so the count stays at 0.
  EXPECT_EQ(plan.citizens, 0);
  EXPECT_EQ(plan.adults, std::vector<std::string>{"Adult_Ana"});
  // Only the entry without an actor is dropped. The first worker stays with its count of 2,
  // although its profession was refused and fell back to "One_State".
  ASSERT_EQ(plan.workers.size(), 1u);
  EXPECT_EQ(plan.workers[0].count, 2);
  // An idleAction of 9 is outside 1 to 8, yet it costs the merchant only that field, which keeps
  // 1.
  ASSERT_EQ(plan.merchants.size(), 1u);

  // A name the table does not hold is reported in the log, and the call still returns.
  PopulationPlan::Load("Village");
  EXPECT_TRUE(log.Contains("data/population.json has no population 'Village'; the scene has no pedestrians"));
}

}  // namespace
