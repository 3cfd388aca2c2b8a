// A level's start-up in the gameplay scenes: what the HUD shows per level group, the device-memory
// switch, free mode, the chosen level and vehicle, the first-run defaults and the logged faults.
#include "common/GameManager.h"
#include "game/TarroDemo.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Light.h"
#include "platform/vehicle/Settings.h"
#include "platform/vehicle/VehicleController.h"
#include "progress/PreferenceKeys.h"
#include "progress/SaveData.h"
#include "tests/game/GamePlayTest.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using sirens::testing::GamePlayTest;

// Starts a level with a chosen career, vehicle or mode and reads what start-up has left behind:
// HUD objects, the vehicle in use, quality settings, preferences and log messages. Play returns
// after the frame that starts the level, so whatever start-up decides can be checked at once,
// while objects it removes are gone only after a further frame. Settings that start-up reads, such
// as the memory size or edited scene data, have to be in place before that frame. A controller
// reference belongs to the scene just started and is read before the next one is loaded.
class LevelStartTest : public GamePlayTest {};

TEST_F(LevelStartTest, EachLevelGroupShowsItsOwnHudObjects) {
  struct Case {
    int level;
    bool hits, reset, coin, countdown;
  };
  // The levels sit on both sides of the group borders: 20 shows none of the four objects, 21 and
  // 40 just the hit counter, and 41 the other three.
  for (const Case& c : {Case{20, false, false, false, false}, Case{21, true, false, false, false},
                        Case{40, true, false, false, false}, Case{41, false, true, true, true}}) {
    const Tarro_GameController& controller = PlayFire(c.level);
    EXPECT_EQ(Shown(controller.hit_count), c.hits) << c.level;
    EXPECT_EQ(Shown(controller.Reset_btn), c.reset) << c.level;
    EXPECT_EQ(Shown(controller.Coin_btn), c.coin) << c.level;
    EXPECT_EQ(Shown(controller.Countdown_timer), c.countdown) << c.level;
  }
}

TEST_F(LevelStartTest, ADeviceOf1024MegabytesDoesWithoutLightAndTrafficAndOneOf1025KeepsThem) {
  // The override must come before PlayFire, since the size is looked up during start-up. The limit
  // belongs to the small side: 1024 goes without, 1025 does not.
  engine::SystemInfo::OverrideSystemMemorySize(1024);
  const Tarro_GameController& small = PlayFire(5);
  EXPECT_FALSE(Shown(small.Directions));
  EXPECT_FALSE(Shown(small.traffic));
  // This flag runs opposite to the light and the traffic: it is on for the small device and off
  // for the large one.
  EXPECT_TRUE(vehicle::Settings::Instance().useParticles);

  engine::SystemInfo::OverrideSystemMemorySize(1025);
  const Tarro_GameController& large = PlayFire(5);
  ASSERT_TRUE(Shown(large.Directions));
  EXPECT_TRUE(Shown(large.traffic));
  EXPECT_FLOAT_EQ(large.Directions->GetComponent<engine::Light>()->intensity, 0.8f);
  EXPECT_FALSE(vehicle::Settings::Instance().useParticles);
  EXPECT_FLOAT_EQ(large.dravoCam->GetComponent<engine::Camera>()->farClipPlane, 100.0f);
}

TEST_F(LevelStartTest, OnlyTheChosenLevelStaysWithTheChosenVehicleAtItsSpawnPoint) {
  const Tarro_GameController& c = Play({0, 7, 2, false});
  Frames(1);  // the other levels go at the end of the first frame
  const engine::Transform* levels = GameObject::Find("Levels")->transform();
  // A single child left under each parent means that the 59 other levels and their spawn points
  // are gone.
  ASSERT_EQ(levels->childCount(), 1);
  EXPECT_EQ(levels->GetChild(0)->gameObject()->name, "Level 7");
  EXPECT_TRUE(levels->GetChild(0)->gameObject()->activeSelf());
  ASSERT_EQ(GameObject::Find("SpawnPoints")->transform()->childCount(), 1);
  EXPECT_EQ(GameManager::Instance().Objectives, 1);
  EXPECT_EQ(c.ObjectivesLeft, 1);
  const Level_Data& level = c.Levels[6];
  // The start-up value is one second short of the level's clock; a level of 1:00, for example,
  // would start at 59.
  EXPECT_EQ(c.LevelTime, static_cast<float>(level.Minutes * 60 + level.Seconds - 1)) << "the first tick is at the start";
  EXPECT_TRUE(Shown(level.Objectives[0].FinishPoint));

  // The chosen vehicle is the one in use: first under "Player", the controller made last, the only
  // one active, standing where the level starts.
  const GameObject* chosen = c.Players[2].PlayerObject.get();
  EXPECT_EQ(c.PlayerInUse.get(), chosen);
  EXPECT_EQ(c.PlayerMain.get(), chosen);
  EXPECT_EQ(GameObject::Find("Player")->transform()->GetChild(0)->gameObject(), chosen);
  EXPECT_EQ(vehicle::VehicleController::current->gameObject(), chosen);
  // Going through the whole list also shows that vehicle 0, the usual first choice, is switched
  // off.
  for (size_t i = 0; i < c.Players.size(); ++i) EXPECT_EQ(Shown(c.Players[i].PlayerObject), i == 2) << i;
  // Two frames of physics have already run, so the vehicle may have moved a little from the exact
  // spawn position.
  EXPECT_LT(engine::Vec3::Distance(chosen->transform()->position(), level.PrimaryPlayer.SpawnPoint->position()), 0.1f);
}

TEST_F(LevelStartTest, FreeModeKeepsEveryLevelAsItIsAndStartsAtLevelOneWithoutAClock) {
  const Tarro_GameController& c = Play({1, 1, 0, true});
  Frames(2);
  // Level number 0 marks that no level is being played, yet the vehicle is placed at the spawn
  // point of Levels[0], which is level 1.
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 0);
  EXPECT_FALSE(Shown(c.Timer));
  // Two frames have passed, so a removal begun at start-up would show in these counts by now.
  EXPECT_EQ(GameObject::Find("Levels")->transform()->childCount(), 60);
  EXPECT_EQ(GameObject::Find("SpawnPoints")->transform()->childCount(), 60);
  for (const Level_Data& level : c.Levels) {
    EXPECT_FALSE(level.LevelObject->activeSelf());
    EXPECT_TRUE(level.Objectives[0].FinishPoint->activeSelf()) << "finish points keep their scene state";
  }
  EXPECT_FALSE(c.IsInvoking("GameTimer"));
  EXPECT_LT(engine::Vec3::Distance(c.PlayerMain->transform()->position(), c.Levels[0].PrimaryPlayer.SpawnPoint->position()),
            0.1f);
}

TEST_F(LevelStartTest, ALevelWithoutAClockStillSchedulesTheTimerThatDoesNotCount) {
  const Tarro_GameController& c = PlayFire(2);
  // The test rests on shipped data; if level 2 ever gets a clock, it stops here instead of failing
  // below for an unclear reason.
  ASSERT_FALSE(c.Levels[1].isTimeBased);
  Seconds(3);
  EXPECT_TRUE(c.IsInvoking("GameTimer"));
  EXPECT_FALSE(Shown(c.Game_Elements.Timer));
  // The timer keeps firing once a second and logs this line instead of counting, so 3 s give at
  // least three entries while TimeUsed stays at zero.
  EXPECT_GE(log.Count("Time Stops"), 3);
  EXPECT_EQ(c.TimeUsed, 0.0f);
}

TEST_F(LevelStartTest, TheFirstStartWritesTheControlsDefaultsAndTheRateFlagLaterStartsKeepThem) {
  PlayFire(2);
  EXPECT_EQ(PreferenceKeys::PlayerControl.Get(), 2);
  EXPECT_EQ(PreferenceKeys::AutoManual.Get(), 1);
  EXPECT_EQ(PreferenceKeys::tamsel.Get(), 1);
  ASSERT_TRUE(SaveData::Instance);
  EXPECT_EQ(SaveData::Instance->RateUs, 1);
  Restart();  // a new process reads the rate flag back from the save file
  // The value differs from the default of 2, so a second start that wrote the defaults again would
  // be noticed.
  PreferenceKeys::PlayerControl.Set(3);
  PlayFire(2);
  EXPECT_EQ(SaveData::Instance->RateUs, 1);
  EXPECT_EQ(PreferenceKeys::PlayerControl.Get(), 3);
}

TEST_F(LevelStartTest, AVehicleOutsideTheListIsRefusedAndNoVehicleIsActivated) {
  struct Case {
    int vehicle;
    const char* error;
  };
  // An index past the end and a negative one are refused with different messages.
  for (const Case& c : {Case{7, "Player->7 has not been assigned in the inspector !"}, Case{-1, "-1 Index not found"}}) {
    // The log is cleared so that a message from the previous case cannot satisfy this one.
    log.Clear();
    const Tarro_GameController& controller = Play({0, 3, c.vehicle, false});
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << c.vehicle;
    // There is no fallback to another vehicle: the whole list stays inactive.
    for (const Player_Attributes& p : controller.Players) EXPECT_FALSE(Shown(p.PlayerObject)) << c.vehicle;
  }
}

TEST_F(LevelStartTest, SwitchingToAVehicleReplacesTheActiveOneAndAMissingIndexChangesNothing) {
  Tarro_GameController& c = PlayFire(3);
  c.SwitchPlayer(9, true);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Player at index-> 9 does not exist !"));
  // The refused switch must leave the current index alone and not store the 9.
  EXPECT_EQ(c.currentPlayer, 0);
  // TarroDemo sits on the controller's own object and passes the switch on to it, so the results
  // are read from c.
  c.GetComponent<TarroDemo>()->SwitchPlayer(2);
  EXPECT_EQ(c.currentPlayer, 2);
  EXPECT_TRUE(Shown(c.Players[2].PlayerObject));
  EXPECT_FALSE(Shown(c.Players[0].PlayerObject));
  // PlayerMain has to follow the switch, or code that reads it would go on using the vehicle now
  // inactive.
  EXPECT_EQ(c.PlayerMain, c.Players[2].PlayerObject);
}

TEST_F(LevelStartTest, MissingConfigurationIsLoggedAndTheStartGoesOn) {
  // Levels[3] is level 4, the one being started; clearing another level's lists would go
  // unnoticed.
  const Tarro_GameController& c = PlayFire(4, [](Tarro_GameController& scene) {
    scene.Levels[3].Objectives.clear();
    scene.Levels[3].RewardLevels.clear();
  });
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "No Objectives have been defined in the inspector !"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "No Rewards have been defined in the inspector !"));
  EXPECT_EQ(GameManager::Instance().Objectives, 0);
  // The vehicle is there even though both lists are empty, so start-up did not stop at the errors.
  EXPECT_TRUE(Shown(c.PlayerMain));

  log.Clear();
  PlayFire(4, [](Tarro_GameController& scene) { scene.Players.clear(); });
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "No Players have been assigned in the inspector !"));
}

}  // namespace
