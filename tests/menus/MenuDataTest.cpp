// The menus' data tables: the shipped ones read cleanly, and a faulty entry is named with its file,
// entry and field while the built-in value stays.
#include "content/scenes/MenuLinks.h"
#include "content/scenes/MenuSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using content::MenuLinks;
using content::MenuSettings;

// Google Test builds a new fixture object for each test, so content_ starts fresh and a table
// written by one test cannot reach the next.
class MenuDataTest : public sirens::testing::EngineFixture {
 protected:
  // Points the content folder at a copy holding only the given data files.
  void UseContent(const std::string& file, const std::string& text) {
    engine::Files::WriteAllText(content_.path() / "data" / file, text);
    engine::Application::SetPaths(dataDir, content_.path());
  }
  sirens::testing::TempDir content_;
};

TEST_F(MenuDataTest, TheShippedTablesReadWithoutAWarning) {
  const MenuSettings settings = MenuSettings::Load();
  const MenuLinks links = MenuLinks::Load();
  // The warnings expected in the tests below carry the data/ prefix, so this one check covers both
  // loads.
  EXPECT_FALSE(log.Contains(engine::LogType::Warning, "data/"));
  EXPECT_EQ(settings.banner.size(), 2u);
  EXPECT_FALSE(settings.popups.empty());
  EXPECT_EQ(links.RatePage(), "https://sirens.example.org/store/org.sirens.game");
}

TEST_F(MenuDataTest, AFaultyValueIsNamedAndTheBuiltInOneStays) {
  // Two good entries, turntableSpeed and popups[0], stand among the faulty ones to show that a
  // refused field does not cost the table its other values. 900 is a number above the limit of 30,
  // while "four" has the wrong type, so range and type are both tried.
  UseContent("menus.json", R"({"splashWaitTime": 900, "ratingStar": "four", "turntableSpeed": 5,
    "promotion": {"developer": "Nobody"}, "popups": [{"title": "Fine", "text": "ok"}, {"text": "no title"}],
    "banner": [{"name": "X"}], "colour": 1})");
  const MenuSettings s = MenuSettings::Load();
  for (const char* warning :
       {"data/menus.json: splashWaitTime must be a number in [0.5, 30], not 900; keeping 3",
        "data/menus.json: ratingStar must be a whole number in [0, 5], not \"four\"; keeping 3",
        "data/menus.json: promotion.developer names no developer, not \"Nobody\"; keeping SirensStudio",
        "data/menus.json: popups[1] needs a title; left out",
        "data/menus.json: banner[0] needs a name and a bundleId; left out",
        "data/menus.json: colour is not a field of this table (a typo?); ignored"})
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, warning)) << warning;
  EXPECT_EQ(s.splashWaitTime, MenuSettings{}.splashWaitTime);
  EXPECT_EQ(s.ratingStar, 3);
  EXPECT_EQ(s.turntableSpeed, 5) << "good values are taken";
  // One of the two popups lacks a title, which leaves 2 - 1 = 1. The single banner entry has a
  // name but no bundleId, so that list ends up empty.
  EXPECT_EQ(s.popups.size(), 1u);
  EXPECT_TRUE(s.banner.empty());
}

TEST_F(MenuDataTest, ALinkThatIsNotAWebAddressIsRefused) {
  // Both values are well-formed strings and differ in their scheme: file is refused, https is
  // taken.
  UseContent("links.json", R"({"moreGames": "file:///etc/passwd", "privacyPolicy": "https://p.test/privacy"})");
  const MenuLinks links = MenuLinks::Load();
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "data/links.json: moreGames must be an http or https address, "
                           "not \"file:///etc/passwd\"; keeping \"\""));
  EXPECT_EQ(links.moreGames, "");
  EXPECT_EQ(links.privacyPolicy, "https://p.test/privacy");
}

TEST_F(MenuDataTest, AMissingTableKeepsEveryBuiltInValue) {
  // The folder is switched without writing a table into it, so Load finds no menus.json there.
  engine::Application::SetPaths(dataDir, content_.path());
  const MenuSettings s = MenuSettings::Load();
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "data/menus.json: cannot be read"));
  EXPECT_EQ(s.splashWaitTime, 3);
}

}  // namespace
