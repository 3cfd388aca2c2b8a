// The screen graph has no dead ends: from every screen of the start-up flow, the menus, a level,
// its pause menu and its outcome panels, every control a click reaches and the back key lead to a
// screen of the game from which a player finds the main menu again — on a first run and on a later
// one. A level entered again by retry, by next level or through the menus starts as on its first visit.
#include "common/GameManager.h"
#include "content/SceneRegistry.h"
#include "game/LevelChoice.h"
#include "game/OptionalObject.h"
#include "game/Tarro_GameController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "tests/menus/MenuFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <vector>

namespace {

using engine::PlayerPrefs;
using menus_test::MenuFixture;

// Frames a screen gets to answer a click (past the 4 s loading screens), and to find the way home.
constexpr int kAnswerFrames = 330;
constexpr int kHomeFrames = 3600;
// Frames between two steps of the way home.
constexpr int kStepFrames = 20;

std::string PathOf(const engine::GameObject* go) {
  std::string path = go->name;
  for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name + "/" + path;
  return path;
}

// Every control a click reaches now, by a path that finds it (the adverts' own overlay aside: its
// clicks open the store and stay on the screen, and it closes itself).
std::vector<std::string> Controls() {
  std::vector<std::string> paths;
  for (const engine::Button* b : engine::Object::FindObjectsOfType<engine::Button>()) {
    const std::string path = PathOf(b->gameObject());
    if (path.rfind("AdsOverlay", 0) == 0 || engine::GameObject::Find(path) != b->gameObject()) continue;
    if (engine::EventSystem::CanClick(path)) paths.push_back(path);
  }
  return paths;
}

// Where a walk starts: a screen and the state it is shown in.
enum class At {
  Consent, Splash, MainMenu, Levels, LevelsCareer, LevelsAmb, Vehicles, VehiclesAmb, Level, LevelAmb, Pause, Won,
  Lost, FreeMode, FreeModeAmb, Tutorial
};

struct Walk {
  At at;
  bool later;  // a later run: consent answered, "tamsel" set, levels unlocked, coins to spend
};

std::string WalkName(const Walk& walk) {
  static constexpr const char* kNames[] = {"Consent", "Splash", "MainMenu", "Levels", "LevelsCareer", "LevelsAmb",
                                           "Vehicles", "VehiclesAmb", "Level", "LevelAmb", "Pause", "Won", "Lost",
                                           "FreeMode", "FreeModeAmb", "Tutorial"};
  return std::string(kNames[static_cast<int>(walk.at)]) + (walk.later ? "_LaterRun" : "_FirstRun");
}

std::string NameOf(const ::testing::TestParamInfo<Walk>& info) { return WalkName(info.param); }

// Failure messages and the test list name the walk rather than dump its bytes.
void PrintTo(const Walk& walk, std::ostream* out) { *out << WalkName(walk); }

class ScreenGraphTest : public MenuFixture, public ::testing::WithParamInterface<Walk> {
 protected:
  static std::string Scene() { return ActiveScene(); }
  static bool Gameplay() {
    const std::string s = Scene();
    return s == SceneName(Scenes::GamePlay_Fire) || s == SceneName(Scenes::GamePlay_Ambulance);
  }
  bool Tap(const std::string& path) {
    if (!engine::EventSystem::CanClick(path)) return false;
    Click(path);
    return true;
  }

  // The state of a run: empty on the first, the marks of earlier play on a later one.
  void Prepare(bool later) {
    PlayerPrefs::DeleteAll();
    if (!later) return;
    PlayerPrefs::SetInt("IsFirsttime", 1);
    PlayerPrefs::SetInt("tamsel", 1);
    PlayerPrefs::SetInt("truckf20completed", 19);
    PlayerPrefs::SetInt("truckf40completed", 4);
    PlayerPrefs::SetInt("Amb_f20completed", 7);
    PlayerPrefs::SetInt("gamecoins", 6000);
  }

  static void Choose(int mode, int level, bool freeMode = false) { LevelChoice{mode, level, 0, freeMode}.Apply(); }

  void Reach(const Walk& w) {
    Prepare(w.later);
    engine::Time::SetTimeScale(1);
    switch (w.at) {
      case At::Consent: Start(content::StartSceneName()); break;
      case At::Splash: Start(Scenes::SplashScreen); break;
      case At::MainMenu:
        Start(Scenes::MainMenu);
        Seconds(2);
        break;
      case At::Levels: Start(Scenes::LevelSelection); break;
      case At::LevelsCareer:
        Start(Scenes::LevelSelection);
        Click("Level selection UI/ModePanel/Career");
        break;
      case At::LevelsAmb: Start(Scenes::LevelSelection_Amb); break;
      case At::Vehicles:
        Choose(0, 2);
        Start(Scenes::PlayerSelection);
        break;
      case At::VehiclesAmb:
        Choose(1, 2);
        Start(Scenes::PlayerSelection_Amb);
        break;
      case At::Level: PlayLevel(0, 3); break;
      case At::LevelAmb: PlayLevel(1, 23); break;
      case At::Pause:
        PlayLevel(0, 3);
        Click("GamePlayCanvas/HUD/Pause");
        break;
      case At::Won:
        PlayLevel(0, 3);
        Tarro_GameController::instance->CompleteNow();
        Seconds(3.4);
        Frames(20);  // the scene freezes behind the panel
        break;
      case At::Lost:
        PlayLevel(1, 45);
        GameManager::Instance().GameLoose(0);
        Seconds(3.4);
        Frames(20);  // the scene freezes behind the panel
        break;
      case At::FreeMode:
        Choose(0, 0, true);
        Start(Scenes::GamePlay_Fire);
        break;
      case At::FreeModeAmb:
        Choose(1, 0, true);
        Start(Scenes::GamePlay_Ambulance);
        break;
      case At::Tutorial: Start("Tutorial"); break;
    }
  }

  void PlayLevel(int mode, int level) {
    Choose(mode, level);
    Start(mode == 0 ? Scenes::GamePlay_Fire : Scenes::GamePlay_Ambulance);
  }

  // One step of a player who wants the main menu: close what covers the screen, else take the
  // screen's way back.
  void StepHome() {
    if (Tap("AdsOverlay/FullScreen/Card/Close")) return;
    for (int i = 1; i <= 8; ++i)
      if (Tap("PopupControl/Popup " + std::to_string(i) + "/Box/OK")) return;
    const std::string s = Scene();
    if (s == "Consent") {
      Tap("Consent UI/Consent/Dialog/Box/Yes");
    } else if (Gameplay()) {
      for (const char* path : {"LevelComplete/Card/MainMenu", "FinalComplete/Card/MainMenu", "LevelFailed/Card/MainMenu",
                               "PauseMenu/Card/MainMenu", "GameExit/Card/Leave", "HelpScreen/Card/Close",
                               "SettingPanel/Card/Close"})
        if (Tap(std::string("GamePlayCanvas/Panels/") + path)) return;
      if (!Shown("GamePlayCanvas/Panels/LoadingScreen")) Back();
    } else if (s != "SplashScreen") {
      Back();
    }
  }

  // Plays on from where the last move left, looking for the main menu; false when it is not found.
  bool FindsTheMainMenu() {
    for (int f = 0; f < kHomeFrames; f += kStepFrames) {
      if (Scene() == "MainMenu" || engine::Application::isQuitRequested()) return true;
      Frames(kStepFrames);
      StepHome();
    }
    return Scene() == "MainMenu";
  }
};

TEST_P(ScreenGraphTest, EveryControlAndTheBackKeyLeadToAScreenFromWhichTheMainMenuIsFound) {
  const Walk walk = GetParam();
  Reach(walk);
  std::vector<std::string> moves = Controls();  // the splash, and the consent on a later run, have none
  moves.push_back("");  // the back key
  for (const std::string& move : moves) {
    SCOPED_TRACE(move.empty() ? "the back key" : move);
    Reach(walk);
    if (move.empty())
      Back();
    else
      Click(move);
    Frames(kAnswerFrames);
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "couldn't be loaded")) << "a move towards a missing scene";
    EXPECT_TRUE(FindsTheMainMenu()) << "stuck on " << Scene();
    log.Clear();
    engine::Application::ResetQuit();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenGraphTest,
    ::testing::ValuesIn([] {
      std::vector<Walk> walks;
      for (bool later : {false, true})
        for (int at = 0; at <= static_cast<int>(At::Tutorial); ++at) walks.push_back({static_cast<At>(at), later});
      return walks;
    }()),
    NameOf);

// What a player sees of a level just after it starts.
struct Visit {
  int level = 0;
  std::string clock;
  float levelTime = 0;
  int objectives = 0;
  std::string status;
  float timeScale = 0;
  std::vector<bool> panels;
  engine::Vector3 vehicle{0, 0, 0};

  bool operator==(const Visit&) const = default;
};

void PrintTo(const Visit& v, std::ostream* os) {
  *os << "level " << v.level << " clock " << v.clock << " (" << v.levelTime << " s) objectives " << v.objectives
      << " status '" << v.status << "' time scale " << v.timeScale << " panels";
  for (bool p : v.panels) *os << (p ? " 1" : " 0");
}

class ReturnTest : public MenuFixture {
 protected:
  static Visit Look() {
    const Tarro_GameController& c = *Tarro_GameController::instance;
    const Game_Dialogues& d = c.Game_Elements;
    Visit v{c.currentLevel, c.time, c.LevelTime, GameManager::Instance().Objectives, GameManager::Instance().GameStatus,
            engine::Time::timeScale(), {}, {}};
    for (const auto* panel : {&d.PauseMenu, &d.HelpScreen, &d.LevelComplete, &d.FinalComplete, &d.LevelFailed,
                              &d.GameExit, &d.LoadingScreen, &d.ReasonObject})
      v.panels.push_back(OptionalObject::Shown(*panel));
    if (c.PlayerMain) v.vehicle = c.PlayerMain->transform()->position();
    return v;
  }
  // Starts level as the menus would and looks at it.
  Visit FirstVisit(int level) {
    LevelChoice{0, level, 0, false}.Apply();
    Start(Scenes::GamePlay_Fire);
    return Look();
  }
  // Wins the level on show and takes the outcome panel's button; the level that follows is looked at.
  Visit WinAndTake(const std::string& button) {
    const engine::Ref<Tarro_GameController> before = Tarro_GameController::instance;
    before->CompleteNow();
    Seconds(3.4);
    Frames(20);  // the scene freezes behind the panel
    Click("GamePlayCanvas/Panels/LevelComplete/Card/" + button);
    for (int f = 0; f < 600 && Tarro_GameController::instance == before.get(); ++f) Frames(1);
    Frames(1);
    return Look();
  }
};

TEST_F(ReturnTest, ARetriedANextAndAReenteredLevelStartAsOnTheirFirstVisit) {
  PlayerPrefs::SetInt("truckf20completed", 3);
  const Visit five = FirstVisit(5);
  const Visit four = FirstVisit(4);
  EXPECT_EQ(four.clock, "00:54");
  EXPECT_EQ(WinAndTake("Retry"), four);
  EXPECT_EQ(WinAndTake("Next"), five);

  // Back to the menu, and into level 4 again through the screens.
  LevelChoice{0, 4, 0, false}.Apply();
  Start(Scenes::GamePlay_Fire);
  Tarro_GameController::instance->CompleteNow();
  Seconds(3.4);
  Frames(20);
  Click("GamePlayCanvas/Panels/LevelComplete/Card/MainMenu");
  Frames(300);
  ASSERT_EQ(ActiveScene(), "MainMenu");
  Click("Main menu UI/Fire truck");
  Seconds(3.1);
  ClosePopup();
  Click("Level selection UI/ModePanel/Career");
  Click("Level selection UI/LevelsPanel/4");
  Seconds(4.1);
  ASSERT_EQ(ActiveScene(), "PlayerSelection");
  ClosePopup();
  Click("Vehicle selection UI/Info/Play");
  Frames(2);
  ASSERT_EQ(ActiveScene(), "GamePlay_Fire");
  EXPECT_EQ(Look(), four);
}

}  // namespace
