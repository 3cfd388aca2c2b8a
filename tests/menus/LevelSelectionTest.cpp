// The level selections: the lock state of each group from its progress key, the order and level
// numbers of the buttons, career and free mode, the loading wait, the ambulance twin, and the
// choice level play reads after the screen is gone.
#include "common/GameManager.h"
#include "menus/Tarro_LevelSelection.h"
#include "menus/Tarro_LevelSelection_Amb.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "tests/menus/MenuFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using menus_test::MenuFixture;

// A button named name under panel with the three children the screen marks.
void LevelButton(GameObject* panel, const std::string& name) {
  GameObject* button = GameObject::Create(name, panel->transform());
  button->AddComponent<engine::Button>();
  // The order matters: it makes Done child 0, Number child 1 and Locked child 2, and StateOf finds
  // the markers by index. All three start out shown.
  for (const char* child : {"Done", "Number", "Locked"}) GameObject::Create(child, button->transform());
}

// The state of one button: interactable, child 0 shown, child 2 shown.
struct ButtonState {
  bool interactable, done, locked;
  // Lets one EXPECT_EQ compare all three values of a button at once.
  bool operator==(const ButtonState&) const = default;
};

ButtonState StateOf(const engine::Ref<engine::Button>& button) {
  const engine::Transform* t = button->transform();
  return {button->interactable, t->GetChild(0)->gameObject()->activeSelf(), t->GetChild(2)->gameObject()->activeSelf()};
}

// Most tests build their own small screen, which leaves them free to choose the button names and
// settings. The others start the real scenes.
class LevelSelectionTest : public MenuFixture {
 protected:
  // A screen of type T whose three group panels hold buttons of the given names, in that order;
  // configure adjusts the screen before it wakes.
  template <typename T>
  T& BuildScreen(const std::vector<std::vector<std::string>>& names, std::function<void(T&)> configure = {}) {
    // The names and the configure function are captured by copy, so the builder does not depend on
    // the caller's temporaries.
    LoadBuiltScene([names, configure] {
      auto* screen = GameObject::Create("Screen")->AddComponent<T>();
      GameObject* ui = GameObject::Create("UI");
      ui->AddComponent<engine::Canvas>();
      // Points at the screen's own fields, so the loop can fill them by index. There are three, so
      // names may hold at most three groups; an empty group still gets a panel, just without
      // buttons.
      std::array<engine::Ref<GameObject>*, 3> panels = {&screen->LevelsPanel, &screen->LevelsPanel2,
                                                        &screen->LevelsPanel3};
      for (size_t g = 0; g < names.size(); ++g) {
        GameObject* panel = GameObject::Create("Panel" + std::to_string(g + 1), ui->transform());
        for (const std::string& name : names[g]) LevelButton(panel, name);
        *panels[g] = panel;
      }
      screen->ModePanel = GameObject::Create("Modes");
      screen->loadingScreen = GameObject::Create("Loading");
      // Runs last, when the panels are already set, so it can change anything on the screen.
      if (configure) configure(*screen);
    });
    // The screen wakes and reads its panels and keys in these frames, so callers get it with its
    // button lists filled. The reference belongs to this built scene; after building another
    // screen, use the new one.
    Frames(2);
    return *engine::Object::FindObjectOfType<T>();
  }

  // Numbers(3) gives "1", "2", "3".
  static std::vector<std::string> Numbers(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(std::to_string(i));
    return names;
  }
};

TEST_F(LevelSelectionTest, EachGroupUnlocksUpToItsProgressKey) {
  // The two ends and a middle value: at 0 only the first button is open, at 19 all twenty are.
  for (const int key : {0, 5, 19}) {
    SCOPED_TRACE(key);
    // Written before the screen is built, because the locks are applied as it starts.
    PlayerPrefs::SetInt("truckf40completed", key);
    auto& screen = BuildScreen<Tarro_LevelSelection>({Numbers(20), Numbers(20), Numbers(20)});
    ASSERT_EQ(screen.LevelButtons2.size(), 20u);
    // With a key of 5, positions 0 to 4 are open and marked done, position 5 is open with neither
    // marker, and 6 to 19 are closed and marked locked. The key is thus both the number of levels
    // done and the position of the next one.
    for (int b = 0; b < 20; ++b)
      EXPECT_EQ(StateOf(screen.LevelButtons2[b]), (ButtonState{b <= key, b<key, b> key})) << "position " << b;
    EXPECT_EQ(screen.truckf40completed(), key);
    EXPECT_EQ(StateOf(screen.LevelButtons[1]), (ButtonState{false, false, true})) << "group 1 reads its own key";
  }
}

TEST_F(LevelSelectionTest, WithoutCareerLockingTheFirstPlayableLevelsOfEveryGroupArePlayable) {
  auto& screen =
      BuildScreen<Tarro_LevelSelection>({Numbers(20), Numbers(20), Numbers(20)}, [](Tarro_LevelSelection& s) {
        // Without locking the progress keys play no part. Positions 0 to 10 can be pressed, and
        // both markers stay shown as they were created, since this mode does not touch them.
        s.Locked = false;
        s.PlayableLevels = 11;
      });
  for (const auto* group : {&screen.LevelButtons, &screen.LevelButtons2, &screen.LevelButtons3})
    for (int b = 0; b < 20; ++b) EXPECT_EQ(StateOf((*group)[b]), (ButtonState{b < 11, true, true})) << "position " << b;
}

TEST_F(LevelSelectionTest, ButtonsAreOrderedByTheirNumbersAndPlayTheirGroupsLevels) {
  // The first panel is out of order and has a button without a number, which is reported as an
  // error and does not upset the numbering of the others.
  BuildScreen<Tarro_LevelSelection>({{"3", "1", "2", "Back"}, Numbers(5), Numbers(1)},
                                    [](Tarro_LevelSelection& s) { s.Locked = false; });
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "button 'Back' in Panel1 is not named by a level number"));
  GameManager& game = GameManager::Instance();
  // Each group starts 20 levels after the one before, however many buttons its panel has: button 5
  // of the second is 20 + 5 = 25, and button 1 of the third is 40 + 1 = 41.
  for (const auto& [path, level] :
       {std::pair{"UI/Panel1/1", 1}, std::pair{"UI/Panel1/3", 3}, std::pair{"UI/Panel1/2", 2},
        std::pair{"UI/Panel2/5", 25}, std::pair{"UI/Panel3/1", 41}}) {
    Click(path);
    EXPECT_EQ(game.CurrentLevel, level) << path;
    EXPECT_EQ(game.SessionStatus, 1);
  }
}

TEST_F(LevelSelectionTest, ALevelOpensTheNextSceneAfterTheLoadingWait) {
  auto& screen = BuildScreen<Tarro_LevelSelection>({Numbers(20), {}, {}});
  // Can be set after the screen has woken, since it is read only when a level is opened.
  screen.NextScene = Scenes::PlayerSelection;
  EXPECT_FALSE(screen.loadingScreen->activeSelf());
  Click("UI/Panel1/1");
  EXPECT_TRUE(screen.loadingScreen->activeSelf());
  // The loading wait ends between 3.9 and 4.1 seconds.
  Seconds(3.9);
  // rfind with position 0 finds the text only at the very start, so this checks that the name
  // begins with TestScene.
  EXPECT_EQ(ActiveScene().rfind("TestScene", 0), 0u);
  Seconds(0.2);
  EXPECT_EQ(ActiveScene(), "PlayerSelection");
}

TEST_F(LevelSelectionTest, AScreenThatCannotOpenItsNextSceneStaysUsable) {
  auto& screen = BuildScreen<Tarro_LevelSelection>({Numbers(20), {}, {}});
  screen.NextScene = static_cast<Scenes>(42);  // no such scene
  Click("UI/Panel1/1");
  // Past the loading wait, so the failed load has already been tried and the loading screen taken
  // down again.
  Seconds(4.1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "couldn't be loaded because it has not been registered"));
  EXPECT_FALSE(screen.loadingScreen->activeSelf()) << "no loading screen left up for ever";
}

TEST_F(LevelSelectionTest, FreeModeRaisesTheFlagWithLevelZeroAndAReturnClearsIt) {
  auto& screen = BuildScreen<Tarro_LevelSelection>({Numbers(20), {}, {}});
  // Any level but zero, so that the change to zero shows.
  GameManager::Instance().CurrentLevel = 7;
  screen.FreeMode();
  EXPECT_TRUE(Tarro_LevelSelection::isFreeMode);
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 0);
  EXPECT_FALSE(Tarro_LevelSelection_Amb::isFreeMode) << "each family has its own flag";
  Seconds(4.1);
  EXPECT_EQ(ActiveScene(), "PlayerSelection");
  EXPECT_TRUE(Tarro_LevelSelection::isFreeMode) << "kept for the gameplay scene";

  // Free mode is a static flag that outlives its screen. A new screen clears it on waking, or a
  // career level chosen next would still count as free play.
  auto& again = BuildScreen<Tarro_LevelSelection>({Numbers(20), {}, {}});
  EXPECT_FALSE(Tarro_LevelSelection::isFreeMode);
  again.FreeMode();
  // Called before the loading wait is over, so it has to take back the choice of free mode made
  // just before.
  again.CareerMode();
  EXPECT_FALSE(Tarro_LevelSelection::isFreeMode);
  EXPECT_FALSE(again.ModePanel->activeSelf());
}

TEST_F(LevelSelectionTest, TheChosenGroupsNameOutlivesTheScreen) {
  auto& screen = BuildScreen<Tarro_LevelSelection>({Numbers(20), {}, {}});
  EXPECT_EQ(Tarro_LevelSelection::Instance->modename, "") << "no group chosen yet";
  screen.setmodename(2);
  // 2 selects racemode, while 7 belongs to no group and must leave that name alone.
  screen.setmodename(7);
  EXPECT_EQ(screen.modename(), "racemode") << "other values keep the name";
  // The level selection scene is replaced here, yet Instance must still give the name, because
  // level play reads it later.
  Start(Scenes::MainMenu);
  ASSERT_TRUE(Tarro_LevelSelection::Instance);
  EXPECT_EQ(Tarro_LevelSelection::Instance->modename, "racemode");
  EXPECT_EQ(Tarro_LevelSelection_Amb::Instance, nullptr);
}

TEST_F(LevelSelectionTest, TheAmbulanceScreenAppliesTheLocksOnlyWhenAGroupIsChosen) {
  // The two families get different values, so a screen that read the fire truck's key would show 9
  // instead of 2.
  PlayerPrefs::SetInt("Amb_f20completed", 2);
  PlayerPrefs::SetInt("truckf20completed", 9);
  auto& screen = BuildScreen<Tarro_LevelSelection_Amb>({Numbers(20), Numbers(20), Numbers(20)});
  EXPECT_EQ(screen.PlayableLevels, 11);
  EXPECT_EQ(screen.Amb_f20completed(), 2) << "the keys are read on the first frame";
  for (int b = 0; b < 20; ++b)
    EXPECT_EQ(StateOf(screen.LevelButtons[b]), (ButtonState{true, true, true})) << "as the scene built it";

  screen.setmodename(0);
  EXPECT_EQ(screen.modename(), "stuntmode");
  // With a key of 2, positions 0 and 1 are done, 2 is the next to play and 3 to 19 are locked.
  for (int b = 0; b < 20; ++b) EXPECT_EQ(StateOf(screen.LevelButtons[b]), (ButtonState{b <= 2, b<2, b> 2})) << b;

  // Position 4 was locked a moment ago, so finding it open shows that the call applied the locks
  // afresh from the new value.
  PlayerPrefs::SetInt("Amb_f20completed", 4);
  screen.setmodename(7);
  EXPECT_EQ(screen.modename(), "stuntmode");
  EXPECT_TRUE(screen.LevelButtons[4]->interactable) << "an unknown group still applies the locks";
  EXPECT_EQ(Tarro_LevelSelection_Amb::Instance->modename, "stuntmode");

  screen.givedatause(2);
  // The fallback of -1 tells a missing key from a stored value.
  EXPECT_EQ(PlayerPrefs::GetInt("modetype", -1), 2);
}

TEST_F(LevelSelectionTest, TheBackKeyGoesStraightToThePreviousScene) {
  Start(Scenes::LevelSelection);
  // The back key acts without any wait, while the button on the panel goes through the same wait
  // of about 4 seconds as a level does.
  Back();
  EXPECT_EQ(ActiveScene(), "MainMenu");
  Start(Scenes::LevelSelection_Amb);
  Click("Level selection UI/ModePanel/Back");
  Seconds(3.9);
  EXPECT_EQ(ActiveScene(), "LevelSelection_Amb") << "the back button waits like the others";
  Seconds(0.2);
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

}  // namespace
