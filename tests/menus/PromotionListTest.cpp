// The promotion list's text: its games in order, those without a name or a bundle identifier left
// out with a warning, and none from a list that is blank or not XML.
#include "menus/PromotionList.h"
#include "platform/engine/Debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(std::string_view text) {
  std::vector<std::string> names;
  for (const Games& game : PromotionList::Parse(text, "Test.xml")) names.push_back(game.Name);
  return names;
}

TEST(PromotionList, AGameWithoutNameOrBundleIdIsLeftOutAndAnUnreadableListGivesNone) {
  engine::LogCapture log;
  EXPECT_EQ(Names("<?xml version=\"1.0\"?>\n<games><game><name>No id</name></game><game><bundleid>org.x</bundleid></game>"
                  "<game><name>Kept</name><bundleid>org.kept</bundleid></game><game><name>Two</name>"
                  "<bundleid>org.two</bundleid></game></games>"),
            (std::vector<std::string>{"Kept", "Two"}));
  EXPECT_EQ(log.Count("a game without name or bundleid is left out"), 2);
  EXPECT_TRUE(Names("<games><game>").empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "the list Test.xml is not readable XML"));
  EXPECT_TRUE(Names(" \n").empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "the list Test.xml is empty"));
}

}  // namespace
