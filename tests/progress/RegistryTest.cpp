// The preference key registry and the analytics sink.
#include "platform/engine/PlayerPrefs.h"
#include "progress/LogEvents.h"
#include "progress/OwnPreferenceKeys.h"
#include "progress/PreferenceKeys.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Checks the two key lists against the preference store, then the analytics sink. A registry key
// is only a name with a default over that store, so a value written on one side must be visible
// from the other.
class RegistryTest : public sirens::testing::EngineFixture {};

TEST_F(RegistryTest, EveryKeyIsNamedOnceAndReadsItsDefaultUntilWritten) {
  std::set<std::string_view> names;
  // insert reports false for a name already in the set, so a duplicate fails with its own name.
  for (const PreferenceKey& key : PreferenceKeys::All()) EXPECT_TRUE(names.insert(key.name).second) << key.name;
  EXPECT_EQ(names.size(), 28u);

  EXPECT_EQ(PreferenceKeys::PlayerControl.Get(), 1);
  EXPECT_FALSE(PreferenceKeys::PlayerControl.Has());
  // Written by plain name here and through the key below, to show that both ways reach the same
  // entry.
  engine::PlayerPrefs::SetInt("PlayerControl", 3);
  EXPECT_EQ(PreferenceKeys::PlayerControl.Get(), 3);
  PreferenceKeys::once.Set(1);
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("once"));
}

TEST_F(RegistryTest, OurOwnKeysAreNamespacedAndNeverMeetTheGamesKeys) {
  for (const PreferenceKey& own : OwnPreferenceKeys::All()) {
    EXPECT_TRUE(own.name.starts_with("sirens.")) << own.name;
    for (const PreferenceKey& game : PreferenceKeys::All()) EXPECT_NE(own.name, game.name);
  }
  EXPECT_EQ(OwnPreferenceKeys::guidance.Get(), 1) << "guidance is shown until switched off";
}

TEST_F(RegistryTest, TheAnalyticsSinkIsOneObjectThatOutlivesScenesAndDoesNothing) {
  LogEvents* sink = LogEvents::Instance();
  ASSERT_NE(sink, nullptr);
  LoadBuiltScene([] {});
  Frames(2);
  EXPECT_EQ(LogEvents::Instance(), sink);
  // Cleared after the scene change so that only output from the event itself could fail the check.
  log.Clear();
  sink->Event("gameplay_3_started", "gameplay_3_started", "3");
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_FALSE(engine::PlayerPrefs::Dirty());
}

}  // namespace
