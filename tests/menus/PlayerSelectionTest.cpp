// The vehicle selections: browsing, buying with coins, the bought state kept by name in each
// family's own list across visits and restarts, and play with the shown vehicle.
#include "common/GameManager.h"
#include "menus/Tarro_PlayerSelection.h"
#include "menus/Tarro_PlayerSelection_Amb.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "progress/SaveData.h"
#include "progress/Tarro_SaveLoad.h"
#include "tests/menus/MenuFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using menus_test::MenuFixture;

constexpr const char* kUi = "Vehicle selection UI/";

// The helpers reach the screen through PlayerSelectionScreen, so they serve the fire trucks and
// the ambulances alike. Screen() searches anew on each call and dereferences the result unchecked:
// a selection scene must be loaded first, and a reference kept from it should not be used after a
// scene change.
class PlayerSelectionTest : public MenuFixture {
 protected:
  static PlayerSelectionScreen& Screen() { return *engine::Object::FindObjectOfType<PlayerSelectionScreen>(); }
  static PlayerAttributes& ShownVehicle() { return Screen().Vehicles()[Screen().current]; }
  // An unset reference counts as not visible, so a scene may leave controls out. Only the object's
  // own flag is read; a hidden parent does not change the answer.
  static bool Visible(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeSelf(); }
  static bool Visible(const engine::Ref<GameObject>& go) { return go && go->activeSelf(); }

  // Shows vehicle index on the screen on show, then buys it through the dialog.
  void BuyVehicle(int index) {
    // Browsing goes forward from the current vehicle: from 0, BuyVehicle(3) clicks Next three
    // times. With an index at or before the current one the loop does nothing, and the purchase
    // would go to the vehicle already shown.
    for (int i = Screen().current; i < index; ++i) Click(std::string(kUi) + "Next");
    Click(std::string(kUi) + "Info/Buy");
    Click(std::string(kUi) + "PurchaseDialog/Box/PurchaseButtonWithCoins");
  }
  static bool Locked(const std::vector<PlayerStats>& list, const std::string& name) {
    for (const PlayerStats& p : list)
      if (p.Name == name) return p.Lock;
    // The failure has to be recorded here, because the returned true alone would satisfy a test
    // that expects the vehicle to be locked.
    ADD_FAILURE() << name << " has no saved entry";
    return true;
  }
};

TEST_F(PlayerSelectionTest, BuyingTakesExactlyThePriceAndNeverMoreThanThePlayerHas) {
  struct Case {
    const char* what;
    int coins;
    bool bought;
    int coinsAfter;
    const char* message;
  };
  // The price is 2000, so the two cases sit on either side of the limit: 2000 - 2000 leaves 0,
  // while 1999 is refused and stays 1999.
  for (const Case& c : {Case{"exactly enough", 2000, true, 0, "Purchase Successful"},
                        Case{"one coin short", 1999, false, 1999, "Need More Coins"}}) {
    SCOPED_TRACE(c.what);
    PlayerPrefs::SetInt("gamecoins", c.coins);
    Start(Scenes::PlayerSelection);
    // Read after Start, so anything saved while the scene opens is already included and a later
    // difference must come from the purchase attempt.
    const std::string before = *engine::Files::ReadAllText(Tarro_SaveLoad::GetSavePath());
    BuyVehicle(1);
    EXPECT_EQ(ShownVehicle().Name, "Rescue Pumper");
    EXPECT_EQ(PlayerPrefs::GetInt("gamecoins"), c.coinsAfter);
    EXPECT_EQ(Screen().purchaseText->text, c.message);
    EXPECT_EQ(ShownVehicle().Locked, !c.bought);
    EXPECT_EQ(Locked(SaveData::Instance->Players, "Rescue Pumper"), !c.bought);
    EXPECT_EQ(Visible(Screen().Selection_UI.PlayBtn), c.bought);
    EXPECT_EQ(Visible(Screen().Selection_UI.BuyButton), !c.bought);
    EXPECT_EQ(Visible(Screen().Selection_UI.PurchaseDialog), !c.bought) << "a purchase closes the dialog";
    if (!c.bought) {
      EXPECT_EQ(*engine::Files::ReadAllText(Tarro_SaveLoad::GetSavePath()), before) << "nothing saved";
    }
    // Both cases share one run and one save. Emptying the list and saving it removes the Rescue
    // Pumper bought in the first case, so that the second finds it locked again.
    SaveData::Instance->Players.clear();
    Tarro_SaveLoad::SaveProgress();
  }
}

TEST_F(PlayerSelectionTest, ABoughtVehicleIsNotSoldAgain) {
  PlayerPrefs::SetInt("gamecoins", 5000);
  Start(Scenes::PlayerSelection);
  BuyVehicle(1);
  // 5000 - 2000 = 3000 is the baseline for the two stray calls below; if the first purchase
  // failed, they would prove nothing.
  ASSERT_EQ(PlayerPrefs::GetInt("gamecoins"), 3000);
  Screen().pruchaseCarCoin();  // a stray call on the bought vehicle
  EXPECT_EQ(PlayerPrefs::GetInt("gamecoins"), 3000);
  // Setting current directly skips the browsing and its refresh of the buttons, so the refusal has
  // to come from the purchase method itself.
  Screen().current = 0;  // the first truck is free and never for sale
  Screen().pruchaseCarCoin();
  EXPECT_EQ(PlayerPrefs::GetInt("gamecoins"), 3000);
}

TEST_F(PlayerSelectionTest, EachFamilyKeepsItsBoughtVehiclesByNameAcrossVisitsAndRestarts) {
  PlayerPrefs::SetInt("gamecoins", 10000);
  Start(Scenes::PlayerSelection);
  BuyVehicle(2);  // Rapid Intervention
  Start(Scenes::PlayerSelection_Amb);
  // Truck 2 has just been bought, so an ambulance unlocked at the same index would mean that the
  // families share their state.
  EXPECT_TRUE(Screen().Vehicles()[2].Locked) << "the ambulances' list is their own";
  BuyVehicle(1);  // Paramedic Van
  ASSERT_EQ(PlayerPrefs::GetInt("gamecoins"), 10000 - 5000 - 1500);

  // The families now hold purchases at different indexes, truck 2 and ambulance 1. After the
  // restart each must show its own purchase and keep the other's index locked.
  Restart();
  Start(Scenes::PlayerSelection);
  EXPECT_FALSE(log.Contains("Save file modification detected"));
  const std::vector<PlayerAttributes>& trucks = Screen().Vehicles();
  EXPECT_FALSE(trucks[2].Locked);
  EXPECT_TRUE(trucks[1].Locked) << "buying ambulance 1 bought no fire truck";
  for (int i = 0; i < 2; ++i) Click(std::string(kUi) + "Next");
  EXPECT_TRUE(Visible(Screen().Selection_UI.PlayBtn));
  EXPECT_FALSE(Visible(Screen().Selection_UI.BuyButton));

  Start(Scenes::PlayerSelection_Amb);
  EXPECT_FALSE(Screen().Vehicles()[1].Locked);
  EXPECT_TRUE(Screen().Vehicles()[2].Locked);
  EXPECT_FALSE(Locked(SaveData::Instance->Players2, "Paramedic Van"));
  EXPECT_FALSE(Locked(SaveData::Instance->Players, "Rapid Intervention"));
}

TEST_F(PlayerSelectionTest, BrowsingShowsOneVehicleWithItsBarsAndTheButtonsThatFit) {
  Start(Scenes::PlayerSelection);
  PlayerSelectionScreen& screen = Screen();
  const int last = static_cast<int>(screen.Vehicles().size()) - 1;
  for (int i = 0; i <= last; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(screen.current, i);
    // Checking every vehicle against k == i proves that exactly one model is active, not merely
    // that the current one is.
    for (int k = 0; k <= last; ++k) EXPECT_EQ(screen.Vehicles()[k].PlayerObject->activeSelf(), k == i);
    EXPECT_EQ(Visible(screen.Selection_UI.PrevBtn), i > 0);
    EXPECT_EQ(Visible(screen.Selection_UI.NextBtn), i < last);
    EXPECT_EQ(screen.speedsl->value(), static_cast<float>(ShownVehicle().Speed));
    EXPECT_EQ(screen.handlingsl->value(), static_cast<float>(ShownVehicle().Handling));
    EXPECT_EQ(screen.accelerationsl->value(), static_cast<float>(ShownVehicle().Acceleration));
    EXPECT_EQ(screen.buyinfotext->text, ShownVehicle().Locked ? ShownVehicle().Info : "");
    EXPECT_EQ(screen.nameText->text, ShownVehicle().Name);
    if (i < last) Click(std::string(kUi) + "Next");
  }
  // Nothing was bought, so the loop ends on the last vehicle still locked, with its price text on
  // show.
  EXPECT_EQ(screen.buyinfotext->text, "Unlock for 9000 coins");
  // The Next button is hidden on the last vehicle, so the method is called directly to test its
  // own bound.
  screen.Next();
  EXPECT_EQ(screen.current, last) << "no vehicle after the last";
}

TEST_F(PlayerSelectionTest, WithASingleVehicleNeitherBrowsingButtonShows) {
  // A hand-built screen, with just one vehicle and the two buttons set. Index 0 is then both the
  // first and the last, so both buttons must hide.
  LoadBuiltScene([] {
    auto* screen = GameObject::Create("Screen")->AddComponent<Tarro_PlayerSelection>();
    screen->Players.push_back({"Solo", "", GameObject::Create("Solo model"), 1, 2, 3, false, false, 0});
    screen->Selection_UI.PrevBtn = GameObject::Create("Previous");
    screen->Selection_UI.NextBtn = GameObject::Create("Next");
  });
  Frames(2);
  EXPECT_FALSE(Visible(Screen().Selection_UI.PrevBtn));
  EXPECT_FALSE(Visible(Screen().Selection_UI.NextBtn));
  EXPECT_TRUE(ShownVehicle().PlayerObject->activeSelf());
}

TEST_F(PlayerSelectionTest, PlayPassesTheShownVehicleOnAndOpensTheGameplayScene) {
  PlayerPrefs::SetInt("gamecoins", 20000);
  Start(Scenes::PlayerSelection_Amb);
  BuyVehicle(3);
  // Cleared beforehand, so the 1 expected below has to come from the click on Play.
  GameManager::Instance().SessionStatus = 0;
  Click(std::string(kUi) + "Info/Play");
  EXPECT_EQ(GameManager::Instance().CurrentPlayer, 3);
  EXPECT_EQ(GameManager::Instance().SessionStatus, 1);
  // Click has run one frame, and the selection scene is still loaded with its loading screen up.
  // This check must come before the next frame, which switches to the gameplay scene.
  EXPECT_TRUE(Visible(Screen().LoadingScreen));
  Frames(1);
  EXPECT_EQ(ActiveScene(), "GamePlay_Ambulance");
}

TEST_F(PlayerSelectionTest, TheCoinLabelFollowsTheCoinsEveryFrame) {
  Start(Scenes::PlayerSelection);
  EXPECT_EQ(Screen().coinText->text, "0");
  PlayerPrefs::SetInt("gamecoins", 75);
  Frames(1);
  EXPECT_EQ(Screen().coinText->text, "75");
}

TEST_F(PlayerSelectionTest, TheBackKeyClosesThePurchaseFirstThenGoesBack) {
  Start(Scenes::PlayerSelection_Amb);
  // Moves on to ambulance 1, which is for sale, so that Buy opens the dialog.
  Click(std::string(kUi) + "Next");
  Click(std::string(kUi) + "Info/Buy");
  ASSERT_TRUE(Visible(Screen().Selection_UI.PurchaseDialog));
  Back();
  EXPECT_FALSE(Visible(Screen().Selection_UI.PurchaseDialog));
  EXPECT_EQ(ActiveScene(), "PlayerSelection_Amb");
  Back();
  EXPECT_EQ(ActiveScene(), "LevelSelection_Amb");
}

}  // namespace
