// The promotion panel reading its developer's list (and staying hidden without a usable one), the
// alternating banner, and store pages built from data.
#include "menus/Cp_Script.h"
#include "menus/StoreLink.h"
#include "menus/Tarro_CrossPromotion.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "tests/menus/MenuFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::GameObject;
using menus_test::MenuFixture;

// Three games are enough to show both the order and the return to the first.
constexpr const char* kThreeGames = R"(<?xml version="1.0"?>
<games>
  <game><name>One</name><bundleid>org.test.one</bundleid><appid>1</appid></game>
  <game><name>Two</name><bundleid>org.test.two</bundleid><appid>2</appid></game>
  <game><name>Three</name><bundleid>org.test.three</bundleid><appid>3</appid></game>
</games>)";

class PromotionTest : public MenuFixture {
 protected:
  // Writes the developer's list among the player's resources (which come before the content's).
  void WriteList(Developers developer, const std::string& text) {
    engine::Files::WriteAllText(ListFile(developer), text);
  }
  // The file is named after the developer: BlueBeacon gives
  // Resources/CrossPromotion/Developers/BlueBeacon.xml under the data folder. The warnings name
  // the same path from CrossPromotion on.
  std::filesystem::path ListFile(Developers developer) const {
    return dataDir / "Resources/CrossPromotion/Developers" / (std::string(DeveloperName(developer)) + ".xml");
  }
  // A scene with one promotion panel of developer, shown as type.
  Tarro_CrossPromotion& BuildPanel(Developers developer, Promo type = Promo::Banner, bool enabled = true) {
    // The builder captures its settings by value, so it does not depend on this function's
    // parameters staying alive.
    LoadBuiltScene([=] {
      GameObject* root = GameObject::Create("Promotion");
      auto* p = root->AddComponent<Tarro_CrossPromotion>();
      p->Developr = developer;
      p->PromoType = type;
      p->EnabePromotion = enabled;
      p->RepeatRate = 2;
      p->StoreAddress = "https://store.test/app/";
      // The panel is the very object that carries the component, so hiding the promotion also
      // deactivates its owner. That is why the search at the end passes true: it must find the
      // component on an inactive object too.
      p->PromotionPanel = root;
      GameObject* banner = GameObject::Create("Banner", root->transform());
      p->BannerPanel = banner;
      p->Icon_banner = GameObject::Create("Icon", banner->transform())->AddComponent<engine::Image>();
      p->Name_banner = GameObject::Create("Name", banner->transform())->AddComponent<engine::Text>();
      GameObject* frame = GameObject::Create("Frame", root->transform());
      p->FramePanel = frame;
      p->Icon_frame = GameObject::Create("Icon", frame->transform())->AddComponent<engine::Image>();
    });
    Frames(2);
    return *engine::Object::FindObjectOfType<Tarro_CrossPromotion>(true);
  }
};

TEST_F(PromotionTest, TheListsGamesShowInTurnFromOneSecondOnAndAPanelOpensTheShownGame) {
  WriteList(Developers::RedLadder, kThreeGames);
  Tarro_CrossPromotion& panel = BuildPanel(Developers::RedLadder);
  EXPECT_TRUE(panel.PromotionPanel->activeSelf());
  EXPECT_TRUE(panel.BannerPanel->activeSelf());
  EXPECT_FALSE(panel.FramePanel->activeSelf());
  EXPECT_EQ(panel.promoName, "") << "nothing before the first second";
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    // The first game appears after 1 second and the next ones at the RepeatRate of 2, so the
    // samples fall at about 1, 3, 5 and 7 seconds. The fourth is the first game again.
    Seconds(i == 0 ? 1 : 2);
    shown.push_back(panel.Name_banner->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"One", "Two", "Three", "One"}));
  // The link is StoreAddress followed by the bundle identifier of the game on show, here One after
  // the full round.
  EXPECT_EQ(panel.promoLink, "https://store.test/app/org.test.one");
  panel.OpenPromoGame();
  EXPECT_TRUE(log.Contains("OpenURL: https://store.test/app/org.test.one"));
}

TEST_F(PromotionTest, ALaterPanelReusesTheListWithoutReadingItAgain) {
  WriteList(Developers::RedLadder, kThreeGames);
  BuildPanel(Developers::RedLadder);
  // With the file gone, the second panel can get its games only from the list kept in the static
  // PromoGames.
  engine::Files::Delete(ListFile(Developers::RedLadder));
  Tarro_CrossPromotion& later = BuildPanel(Developers::RedLadder, Promo::Frame);
  EXPECT_FALSE(later.DeveloperFile.has_value()) << "not read again";
  EXPECT_TRUE(later.PromotionPanel->activeSelf());
  EXPECT_TRUE(later.FramePanel->activeSelf());
  EXPECT_FALSE(later.BannerPanel->activeSelf());
  ASSERT_EQ(Tarro_CrossPromotion::PromoGames.size(), 3u);
  // Slightly more than the one-second delay, so the first game is due; the new panel starts again
  // from the top of the list.
  Seconds(1.05);
  EXPECT_EQ(later.promoName, "One");
}

TEST_F(PromotionTest, WithoutAUsableListThePanelStaysHiddenAndTheLogNamesIt) {
  // An unset text means that no file is written at all, unlike the blank text, which makes a file
  // with nothing in it.
  struct Case {
    const char* what;
    std::optional<std::string> text;
    const char* warning;
  };
  for (const Case& c : {Case{"missing", std::nullopt, "no list CrossPromotion/Developers/BlueBeacon.xml"},
                        Case{"empty", "  \n", "BlueBeacon.xml is empty"},
                        Case{"malformed", "<games><game><name>One</game>", "BlueBeacon.xml is not readable XML"},
                        Case{"no games", "<games/>", "no games in CrossPromotion/Developers/BlueBeacon"}}) {
    SCOPED_TRACE(c.what);
    // Removes the list that the previous case wrote, so each case starts without a file.
    engine::Files::Delete(ListFile(Developers::BlueBeacon));
    if (c.text) WriteList(Developers::BlueBeacon, *c.text);
    // Must come before the panel is built, since a list loaded earlier in the same run would be
    // reused.
    Restart();  // a new run reads the list again
    Tarro_CrossPromotion& panel = BuildPanel(Developers::BlueBeacon);
    EXPECT_FALSE(panel.PromotionPanel->activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, c.warning)) << c.warning;
    // Waits past the first showing, then calls both methods directly: with no games they must cope
    // with an empty list and leave the link blank.
    Seconds(3);
    panel.RepeatPromo();
    panel.OpenPromoGame();
    EXPECT_EQ(panel.promoLink, "");
  }
}

TEST_F(PromotionTest, ASwitchedOffPanelHidesWithoutAWord) {
  Tarro_CrossPromotion& panel = BuildPanel(Developers::SirensStudio, Promo::Banner, false);
  EXPECT_FALSE(panel.PromotionPanel->activeSelf());
  EXPECT_FALSE(log.Contains(engine::LogType::Warning, "Promotion"));
  // Being switched off affects the display, not the loading, so PromoGames is filled for later
  // panels.
  EXPECT_EQ(Tarro_CrossPromotion::PromoGames.size(), 3u) << "the shipped list is read all the same";
}

TEST_F(PromotionTest, TheBannerAlternatesItsFirstTwoPanelsEveryTwoSeconds) {
  LoadBuiltScene([] {
    auto* banner = GameObject::Create("Banner")->AddComponent<Cp_Script>();
    for (const char* name : {"A", "B", "C"}) {
      GameObject* panel = GameObject::Create(name, banner->transform());
      // All three panels start hidden, so whatever is seen later was switched on by the banner. C
      // is there to show that a third panel stays out of the alternation.
      panel->SetActive(false);
      banner->cp.push_back(panel);
    }
    banner->links = {"https://store.test/a", "https://store.test/b"};
  });
  Frames(1);
  auto* banner = engine::Object::FindObjectOfType<Cp_Script>();
  // Joins the names of all active panels. Two at once would add two letters and none would add
  // nothing, so the final string also proves that one panel shows at a time.
  auto showing = [&] {
    std::string on;
    for (const auto& panel : banner->cp) on += panel->activeSelf() ? panel->name : "";
    return on;
  };
  std::string seen;
  for (int i = 0; i < 5; ++i) {
    // Sampled before each wait, at about 0, 2, 4, 6 and 8 seconds, which gives A, B, A, B, A.
    seen += showing();
    Seconds(2);
  }
  EXPECT_EQ(seen, "ABABA");
  banner->Openlink(1);
  // Only indexes 0 and 1 have links. Index 2 belongs to panel C and must open nothing, which
  // leaves a single OpenURL in the log.
  banner->Openlink(2);
  EXPECT_TRUE(log.Contains("OpenURL: https://store.test/b"));
  EXPECT_EQ(log.Count("OpenURL"), 1);
}

TEST(StoreLink, TheIdentifierCanNameAPageButNotChangeTheAddress) {
  EXPECT_EQ(StoreLink::Page("https://s.test/app/", "org.sirens.game"), "https://s.test/app/org.sirens.game");
  // Separators in the identifier are percent-encoded: / becomes %2F, ? becomes %3F and # becomes
  // %23. The text therefore stays one path segment and cannot climb a folder or start a query or
  // fragment. Letters, digits and dots pass unchanged, as the first case shows.
  EXPECT_EQ(StoreLink::Page("https://s.test/app/", "a b/../?x=1#y"), "https://s.test/app/a%20b%2F..%2F%3Fx%3D1%23y");
}

}  // namespace
