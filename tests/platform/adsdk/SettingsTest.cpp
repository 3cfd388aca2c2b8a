// The simulation's table: values read, and faults that name the file, the entry and the field
// while the defaults stay.
#include "platform/adsdk/SimulationSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Text.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class SettingsTest : public sirens::testing::EngineFixture {
 protected:
  // Writes text as the whole table, points the engine at the temporary folder and loads it. A
  // second call in the same test overwrites the first table.
  adsdk::SimulationSettings Read(const std::string& text) {
    engine::Files::WriteAllText(content.path() / "data" / "adsdk.json", text);
    engine::Application::SetPaths(dataDir, content.path());
    return adsdk::SimulationSettings::Load();
  }
  sirens::testing::TempDir content;
};

TEST_F(SettingsTest, TheShippedTableReadsWithoutAWarning) {
  const adsdk::SimulationSettings s = adsdk::SimulationSettings::Load();
  EXPECT_FALSE(log.Contains(engine::LogType::Warning, "adsdk.json"));
  EXPECT_GT(s.rewardedVideo.duration, s.rewardedVideo.closeDelay);
  EXPECT_EQ(s.reward.currency, "coins");
}

TEST_F(SettingsTest, ValuesAreReadAndFaultsNameTheirFieldAndKeepTheDefault) {
  const adsdk::SimulationSettings s = Read(R"({
    "interstitial": {"fillRate": 2, "fillSeconds": 0.25, "colour": "red"},
    "banner": "fast",
    "reward": {"amount": 25, "currency": ""},
    "placements": {"gameplay": {"minInterval": 30}, "menu": 5},
    "consent": {"formFails": "yes", "timeoutSeconds": 3}
  })");
  // Fields are judged one by one: fillSeconds takes 0.25 although fillRate beside it is out of
  // range and falls back to 1.
  EXPECT_FLOAT_EQ(s.interstitial.fillSeconds, 0.25f);
  EXPECT_FLOAT_EQ(s.interstitial.fillRate, 1.0f);
  EXPECT_DOUBLE_EQ(s.reward.amount, 25);
  EXPECT_EQ(s.reward.currency, "coins");
  EXPECT_FLOAT_EQ(s.RuleFor("gameplay").minInterval, 30);
  // placements.menu is the number 5, so the entry is dropped, yet RuleFor still answers with a
  // rule whose enabled is true.
  EXPECT_TRUE(s.RuleFor("menu").enabled);
  EXPECT_FLOAT_EQ(s.consent.timeoutSeconds, 3);
  EXPECT_FALSE(s.consent.formFails);
  // The texts include the value found and the default kept, so new wording or a new default in the
  // loader has to be changed here too.
  for (const char* warning : {"data/adsdk.json: interstitial.fillRate must be a number in [0, 1], not 2; keeping 1",
                              "data/adsdk.json: interstitial.colour is not a field of this table (a typo?); ignored",
                              "data/adsdk.json: banner must be an object { ... }, not \"fast\"; ignored",
                              "data/adsdk.json: reward.currency must be a non-empty text, not \"\"; keeping \"coins\"",
                              "data/adsdk.json: placements.menu must be an object { ... }, not 5; ignored",
                              "data/adsdk.json: consent.formFails must be true or false, not \"yes\"; keeping false"})
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, warning)) << warning;
}

TEST_F(SettingsTest, AMissingOrBrokenTableGivesTheDefaultsWithAWarning) {
  // gtest builds a new fixture for each test, so nothing has been written to this folder yet and
  // the first Load meets a missing table.
  engine::Application::SetPaths(dataDir, content.path());
  EXPECT_FLOAT_EQ(adsdk::SimulationSettings::Load().interstitial.duration, 12.0f);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, engine::Str("data/adsdk.json: cannot be read (",
                                                                 (content.path() / "data/adsdk.json").string(),
                                                                 "); keeping the built-in values")));
  struct Case {
    const char* text;
    // The middle of the expected warning; the path before it and the ending after it are the same
    // for both cases.
    const char* fault;
  };
  // The first text is valid JSON of the wrong kind, the second fails to parse. The log is not
  // cleared between them, but their faults differ, so one case cannot pass on the other's warning.
  for (const Case& c :
       {Case{"[1, 2]", "must be an object { ... }, not [1,2]"}, Case{"{ not json", "is not valid JSON"}}) {
    EXPECT_FLOAT_EQ(Read(c.text).interstitial.duration, 12.0f);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             std::string("data/adsdk.json: ") + c.fault + "; keeping the built-in values"))
        << c.text;
  }
}

}  // namespace
