// The rating dialog: stars filling one after another, the threshold between the store and the
// thanks, and closing.
#include "menus/RateUs.h"
#include "tests/menus/MenuFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::GameObject;
using menus_test::MenuFixture;

// Works on the real main menu scene: SetUp starts it, takes the RateUs instance and clicks the
// menu's button, so a test begins with the dialog already open. Ratings go in by calling
// OnclickStars directly, the closing choices as clicks on their paths, and results are read from
// the component's own objects. The pointer rate belongs to the scene that was running when it was
// fetched, so a test that starts the scene again must fetch it again.
class RateUsTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    Start(Scenes::MainMenu);
    rate = RateUs::Instance.get();
    ASSERT_NE(rate, nullptr);
    Click("Main menu UI/Rate us");
    ASSERT_TRUE(rate->TweenPanel->activeInHierarchy());
  }
  std::vector<float> Fills() const {
    std::vector<float> fills;
    for (const auto& star : rate->Stars) fills.push_back(star->fillAmount());
    return fills;
  }
  bool Offers(const engine::Ref<GameObject>& choice) const { return choice->activeSelf(); }

  RateUs* rate = nullptr;
};

TEST_F(RateUsTest, OpeningScalesThePanelInAndHidesItsButton) {
  EXPECT_TRUE(rate->DarkImage->activeSelf());
  EXPECT_FALSE(rate->rateUsBtn->activeSelf());
  Seconds(0.5);
  EXPECT_FLOAT_EQ(rate->TweenPanel->transform()->localScale().x, 1);
}

TEST_F(RateUsTest, StarsFillOneAfterAnotherAndTheRatingChoosesTheOffer) {
  struct Case {
    int star;
    std::vector<float> after;
    bool store;
  };
  // The argument counts stars from one: 3 fills three of them and 4 is the lowest rating that
  // offers the store. 0 still fills the first star.
  for (const Case& c : {Case{5, {1, 1, 1, 1, 1}, true}, Case{4, {1, 1, 1, 1, 0}, true}, Case{3, {1, 1, 1, 0, 0}, false},
                        Case{0, {1, 0, 0, 0, 0}, false}}) {
    SCOPED_TRACE(c.star);
    // The cases share one open dialog, so a call also has to undo the fills of the call before:
    // after 5, a rating of 4 must leave the last star at 0.
    rate->OnclickStars(c.star);
    EXPECT_EQ(Offers(rate->_RateUs), c.store) << "the offer shows at once";
    EXPECT_EQ(Offers(rate->_ThankYou), !c.store);
    Seconds(0.11);
    EXPECT_FLOAT_EQ(rate->Stars[0]->fillAmount(), 1) << "a star takes 0.1 s";
    EXPECT_LT(rate->Stars[1]->fillAmount(), 1);
    Seconds(0.5);
    // 0.61 s have passed, enough for five stars at 0.1 s each, so the fills can be compared
    // exactly.
    EXPECT_EQ(Fills(), c.after);
  }
}

TEST_F(RateUsTest, ANewTapRestartsTheChainFromTheFirstStar) {
  rate->OnclickStars(5);
  // Two stars are full by now and the third is about half way.
  Seconds(0.25);
  rate->OnclickStars(2);
  // No frame runs between the tap and this check, so the reset has to happen inside OnclickStars.
  EXPECT_EQ(Fills(), (std::vector<float>{0, 0, 0, 0, 0}));
  Seconds(1);
  EXPECT_EQ(Fills(), (std::vector<float>{1, 1, 0, 0, 0})) << "the old chain does not go on";
  EXPECT_TRUE(Offers(rate->_ThankYou));
}

TEST_F(RateUsTest, BothChoicesCloseTheDialogAndTheStoreOpensTheGamesPage) {
  rate->OnclickStars(5);
  Click("Main menu UI/RateUs/Dialog/TweenPanel/Rate");
  EXPECT_TRUE(log.Contains("OpenURL: https://sirens.example.org/store/org.sirens.game"));
  EXPECT_TRUE(log.Contains("Inside RAte"));
  EXPECT_FALSE(rate->DarkImage->activeSelf());
  EXPECT_FALSE(rate->TweenPanel->activeSelf());
  // Closing does not bring the menu button back, which is why the second half starts the scene
  // again.
  EXPECT_FALSE(rate->rateUsBtn->activeSelf());

  Start(Scenes::MainMenu);
  rate = RateUs::Instance.get();
  Click("Main menu UI/Rate us");
  rate->OnclickStars(2);
  Click("Main menu UI/RateUs/Dialog/TweenPanel/Thanks");
  EXPECT_FALSE(rate->DarkImage->activeSelf());
  EXPECT_FALSE(rate->TweenPanel->activeSelf());
  EXPECT_FALSE(rate->rateUsBtn->activeSelf());
}

TEST_F(RateUsTest, ShowRateUsZeroOrTwoHidesTheWholeComponent) {
  rate->ShowRateUs(2, false);
  EXPECT_FALSE(rate->gameObject()->activeSelf());
}

}  // namespace
