// The popup controller that lives through the run, its every-fourth-screen popup and its simulated
// loading bar; and the loading label's percentage.
#include "menus/LoadingCalculation.h"
#include "menus/PopupControl.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "tests/menus/MenuFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using menus_test::MenuFixture;

// Adds no helpers; it gives these tests a suite name of their own.
class PopupControlTest : public MenuFixture {};

TEST_F(PopupControlTest, EveryFourthMenuScreenOfARunOpensAPopup) {
  const Scenes screens[] = {
      Scenes::MainMenu,           Scenes::LevelSelection,      Scenes::PlayerSelection, Scenes::MainMenu,
      Scenes::LevelSelection_Amb, Scenes::PlayerSelection_Amb, Scenes::LevelSelection,  Scenes::MainMenu};
  std::vector<int> opened;
  for (int i = 0; i < 8; ++i) {
    Start(screens[i]);
    ASSERT_TRUE(PopupControl::instance);
    if (PopupControl::instance->IsPopupOpen()) {
      // Screens are counted from 1, so the popups at indexes 3 and 7 are recorded as 4 and 8.
      opened.push_back(i + 1);
      // Closed at once, so the next screen cannot report this popup as its own.
      PopupControl::instance->ClosePopup();
    }
    EXPECT_EQ(engine::Object::FindObjectsOfType<PopupControl>(true).size(), 1u) << "later copies remove themselves";
  }
  EXPECT_EQ(opened, (std::vector<int>{4, 8}));
}

TEST_F(PopupControlTest, TheBackKeyClosesAnOpenPopupFirst) {
  // Loading the same scene again counts as another screen, so the fourth start opens the popup.
  for (int i = 0; i < 4; ++i) Start(Scenes::MainMenu);
  ASSERT_TRUE(PopupControl::instance->IsPopupOpen());
  Back();
  EXPECT_FALSE(PopupControl::instance->IsPopupOpen());
  EXPECT_FALSE(Shown("Main menu UI/ExitPanel"));
}

TEST_F(PopupControlTest, TheSimulatedLoadingCountsToNinetyHoldsShowsAHundredAndCloses) {
  Start(Scenes::MainMenu);
  PopupControl& control = *PopupControl::instance;
  control.ShowLoading();
  EXPECT_TRUE(log.Contains("TempZeeroCalled?"));
  ASSERT_TRUE(control.LoadingPanel->activeSelf());
  std::vector<std::string> shown;
  while (control.loadingText->text != "Loading : 100 %") {
    // A label is recorded only when it changes, however many frames it stays. Entry 0 is the text
    // before the first step, which makes entry i read i percent from 1 on.
    if (shown.empty() || shown.back() != control.loadingText->text) shown.push_back(control.loadingText->text);
    Frames(1);
    // Ends the test if the full bar never comes; without it the loop could run forever.
    ASSERT_LT(engine::Time::time(), 10.0f);
  }
  const float hundredAt = engine::Time::time();
  // Entry 0 plus 1 to 89 percent already make 90 entries.
  ASSERT_GE(shown.size(), 90u);
  EXPECT_EQ(shown[1], "Loading : 1 %");
  for (size_t i = 2; i < shown.size(); ++i) EXPECT_EQ(shown[i], "Loading : " + std::to_string(i) + " %");
  EXPECT_TRUE(control.LoadingPanel->activeSelf());
  // The two waits bracket the closing: the panel is still up 0.45 seconds after the full bar and
  // gone by about 0.55.
  Seconds(0.45);
  EXPECT_TRUE(control.LoadingPanel->activeSelf());
  Seconds(0.1);
  EXPECT_FALSE(control.LoadingPanel->activeSelf());
  EXPECT_GT(hundredAt, 2.0f) << "the hold before the full bar";
}

// The halves are exact in binary, so the rounding rule alone decides: 12.5 goes down to 12 and
// 62.5 to 62, while 37.5 goes up to 38 and 87.5 to 88.
TEST(LoadingCalculation, ShowsTheFillAsAWholePercentHalvesToEven) {
  for (const auto& [fill, label] :
       {std::pair{0.125f, "Loading : 12 %"}, std::pair{0.375f, "Loading : 38 %"}, std::pair{1.0f, "Loading : 100 %"},
        std::pair{0.0f, "Loading : 0 %"}, std::pair{0.625f, "Loading : 62 %"}, std::pair{0.875f, "Loading : 88 %"}})
    EXPECT_EQ(LoadingCalculation::Label(LoadingCalculation::Percent(fill)), label) << fill;
}

}  // namespace
