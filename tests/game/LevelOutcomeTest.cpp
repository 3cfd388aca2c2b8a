// The clock, the judging of objective and loss events, the payout and the recorded progress, the
// outcome panels and the navigation out of a level.
#include "common/GameManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Files.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "progress/PreferenceKeys.h"
#include "progress/SaveData.h"
#include "progress/Tarro_SaveLoad.h"
#include "tests/game/GamePlayTest.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using sirens::testing::GamePlayTest;

// Starts a fire-truck level through PlayFire, brings about an outcome through GameManager or the
// level controller, and checks the panels, coins, saved win counts and scene loads that follow.
// Clock and Pays return edits that run once the scene is built and before the frame that starts
// it, so the controller starts up with the changed level data. Preferences and saved counts carry
// over from one PlayFire to the next within a test, so tests that start several levels reset a
// value or note a baseline first.
class LevelOutcomeTest : public GamePlayTest {
 protected:
  // The level's clock allows m:s.
  static Edit Clock(int level, int m, int s) {
    // The values are captured by copy because the edit runs later, while the scene is being built,
    // when this function has already returned. Levels counts from zero, so level 5 is Levels[4].
    return [level, m, s](Tarro_GameController& c) {
      Level_Data& l = c.Levels[static_cast<size_t>(level - 1)];
      l.isTimeBased = true;
      l.Minutes = m;
      l.Seconds = s;
    };
  }
  // The level pays one coin tier of amount.
  static Edit Pays(int level, int amount) {
    return [level, amount](Tarro_GameController& c) {
      Level_Data& l = c.Levels[static_cast<size_t>(level - 1)];
      l.GiveReward = true;
      // The whole tier list is replaced, so the shipped rewards cannot add to the sum: Pays(8,
      // 300) pays exactly 300 coins.
      l.RewardLevels = {Reward_Data{0, 60, {Reward_Info{RewardTypes::Coins, amount}}}};
    };
  }
  // The reference points into the controller, so it must not be kept past a reload of the scene.
  static const engine::Ref<GameObject>& Music(const Tarro_GameController& c) { return c.SFX_Elements.BGMusicLoops[0]; }
};

TEST_F(LevelOutcomeTest, AOneMinuteClockShows0059TurnsRedAt15AndLosesAt0000) {
  // The first tick falls at the start, so a clock of 1:00 already stands at 60 - 1 = 59 when
  // PlayFire returns.
  const Tarro_GameController& c = PlayFire(5, Clock(5, 1, 0));
  const double started = engine::Time::timeAsDouble();
  EXPECT_EQ(c.Game_Elements.Timer_txt->text, "00:59");
  EXPECT_TRUE(Shown(c.Game_Elements.Timer));

  // The extra half second puts the check between two ticks: 43 ticks after the start the clock
  // reads 59 - 43 = 16, and one second later 15, where the warning begins.
  Seconds(43.5);  // 16 s left
  EXPECT_EQ(c.Game_Elements.Timer_txt->text, "00:16");
  EXPECT_FALSE(Shown(c.SFX_Elements.CountDown));
  Seconds(1);
  EXPECT_EQ(c.Game_Elements.Timer_txt->text, "00:15");
  EXPECT_EQ(c.Game_Elements.Timer_txt->color, engine::Color::Red());
  EXPECT_TRUE(Shown(c.SFX_Elements.CountDown));

  while (GameManager::Instance().GameStatus.empty() && engine::Time::timeAsDouble() < started + 70) Frames(1);
  // The loop above gives up after 70 s, so a loss that never comes fails here instead of hanging
  // the test. The expected 59 s are the seconds that were left at the start.
  EXPECT_NEAR(engine::Time::timeAsDouble() - started, 59, 0.05);
  EXPECT_EQ(c.Game_Elements.Timer_txt->text, "00:00");
  EXPECT_FALSE(Shown(c.SFX_Elements.CountDown));
  EXPECT_TRUE(Shown(c.Game_Elements.ReasonObject));
  EXPECT_EQ(c.Game_Elements.GameOverText->text, c.States[0].Reason);

  // A second loss only warns; the failure panel comes once, the loss delay after the first.
  GameManager::Instance().GameLoose(0);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Game loose being called multiple times !"));
  // The two waits bracket the delay by 0.1 s on either side, so a panel that comes early fails as
  // surely as one that comes late.
  Seconds(c.GameLooseDelay - 0.1);
  EXPECT_FALSE(Shown(c.Game_Elements.LevelFailed));
  Seconds(0.2);
  EXPECT_TRUE(Shown(c.Game_Elements.LevelFailed));
  // This point is 1.9 s after the panel was due, and the scene must still be running; the freeze
  // has to come within the 30 frames that follow.
  Seconds(1.8);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  Frames(30);  // game time stands still once the scene freezes, so frames are counted from here
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(LevelOutcomeTest, TheLastObjectiveWithTenSecondsLeftSilencesTheWarningAtTheNextTick) {
  Tarro_GameController& c = PlayFire(25, Clock(25, 0, 30));
  // A 30 s clock starts at 29, and 20 ticks bring it to 9, well below the 15 at which the warning
  // sounds. Without the warning on, its silence later would prove nothing.
  Seconds(20.5);
  ASSERT_TRUE(Shown(c.SFX_Elements.CountDown));
  GameManager::Instance().TaskComplete();
  // One second is sure to hold a tick, which is when the warning goes off.
  Seconds(1);
  EXPECT_FALSE(Shown(c.SFX_Elements.CountDown));
  // The text is copied, since a reference would follow the label and the comparison below could
  // not fail.
  const std::string shown = c.Game_Elements.Timer_txt->text;
  Seconds(3);
  EXPECT_EQ(c.Game_Elements.Timer_txt->text, shown) << "the clock no longer runs down";
}

TEST_F(LevelOutcomeTest, Level40PaysTwiceAndShowsBothPanelsWhereLevel41PaysOnce) {
  struct Case {
    int level;
    int coins;
    bool final;
  };
  for (const Case& k : {Case{40, 1000, true}, Case{41, 500, false}}) {
    // Coins outlast the scene; without the reset, level 41 would end at 1500 instead of 500.
    PreferenceKeys::gamecoins.Set(0);
    const Tarro_GameController& c = PlayFire(k.level, Pays(k.level, 500));
    GameManager::Instance().TaskComplete();
    // No frame runs after TaskComplete, so the payout, the panels and the end of the music must
    // all happen inside that call. Level 40 pays its 500 twice, which makes 1000.
    EXPECT_EQ(PreferenceKeys::gamecoins.Get(), k.coins) << k.level;
    EXPECT_TRUE(Shown(c.Game_Elements.LevelComplete)) << k.level;
    EXPECT_EQ(Shown(c.Game_Elements.FinalComplete), k.final) << k.level;
    EXPECT_FALSE(Shown(Music(c))) << k.level;
  }
}

TEST_F(LevelOutcomeTest, AStuntLevelWonThroughTaskCompletePaysAndStopsTheMusicButShowsNoPanel) {
  const Tarro_GameController& c = PlayFire(8, Pays(8, 300));
  // Set after the level has started, so the 300 below can come from the win alone.
  PreferenceKeys::gamecoins.Set(0);
  // The music has to be playing first, or finding it off afterwards would say nothing about the
  // win.
  ASSERT_TRUE(Shown(Music(c)));
  GameManager::Instance().TaskComplete();
  EXPECT_EQ(PreferenceKeys::gamecoins.Get(), 300);
  EXPECT_FALSE(Shown(Music(c)));
  Seconds(5);
  EXPECT_FALSE(Shown(c.Game_Elements.LevelComplete));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "no outcome sequence freezes the scene";
  // The coins are paid but the win is not counted: this path leaves the saved count of the first
  // group alone.
  EXPECT_EQ(SaveData::Instance->Level, 0);
}

TEST_F(LevelOutcomeTest, CompleteNowCountsTheWinShowsThePanelAndFreezesTheScene) {
  Tarro_GameController& c = PlayFire(12);
  c.CompleteNow();
  EXPECT_EQ(SaveData::Instance->Level, 1);
  // The file itself is read back, which shows that the count was saved and not just changed in
  // memory. The comma in the pattern keeps a 1 from matching 10 or 12.
  EXPECT_NE(engine::Files::ReadAllText(Tarro_SaveLoad::GetSavePath())->find("\"Level\": 1,"), std::string::npos);
  EXPECT_FALSE(c.IsInvoking("GameTimer"));
  // Unlike the count and the save, which are there as soon as CompleteNow returns, the panel waits
  // for the win delay.
  Seconds(c.GameWinDelay + 0.1);
  EXPECT_TRUE(Shown(c.Game_Elements.LevelComplete));
  Seconds(1.8);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  Frames(30);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(LevelOutcomeTest, LoadNextLevelAdvancesTheUnlockCounterOnlyFromTheFurthestLevel) {
  struct Case {
    int crntlevel, counter, counterAfter, crntlevelAfter;
  };
  Tarro_GameController& c = PlayFire(4);
  // The group name decides which unlock counter moves; the first group uses truckf20completed.
  ASSERT_EQ(c.selectivemdname, "stuntmode");
  // Both keys count from zero. At 19, the last of the group's twenty levels, nothing moves; at 3
  // with the counter also at 3, both go to 4; at 3 with the counter at 7, an earlier level is
  // being replayed and just crntlevel moves.
  for (const Case& k : {Case{19, 19, 19, 19}, Case{3, 3, 4, 4}, Case{3, 7, 7, 4}}) {
    PreferenceKeys::crntlevel.Set(k.crntlevel);
    PreferenceKeys::truckf20completed.Set(k.counter);
    // One controller serves all three cases because the step is worked out from the two keys set
    // above, not from the level that was started.
    c.loadnextlvl();
    EXPECT_EQ(PreferenceKeys::truckf20completed.Get(), k.counterAfter) << k.crntlevel << " " << k.counter;
    EXPECT_EQ(PreferenceKeys::crntlevel.Get(), k.crntlevelAfter) << k.crntlevel << " " << k.counter;
  }
}

TEST_F(LevelOutcomeTest, NextLevelOnTheLastLevelRecordsTheWinAndDoesNothingElse) {
  Tarro_GameController& c = PlayFire(60);
  c.NextLevel();
  // The win of the last level still goes into the third group's count, although there is no level
  // to move on to.
  EXPECT_EQ(SaveData::Instance->Level3, 1);
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 60);
  EXPECT_FALSE(Shown(c.Game_Elements.LoadingScreen));
}

TEST_F(LevelOutcomeTest, NextLevelIntoAnotherGroupPlaysItAsThatGroupsFirstLevel) {
  struct Case {
    int level;
    const char* group;
    int crntlevel;
  };
  // Crossing from 20 to 21 or from 40 to 41 changes the group and puts crntlevel back to 0. Going
  // from 7 to 8 stays in the group, and the key reads 6, the zero-based number of the level being
  // left.
  for (const Case& k : {Case{20, "parkingmode", 0}, Case{40, "racemode", 0}, Case{7, "stuntmode", 6}}) {
    Tarro_GameController& c = PlayFire(k.level);
    c.NextLevel();
    EXPECT_EQ(GameManager::Instance().CurrentLevel, k.level + 1);
    EXPECT_EQ(Tarro_LevelSelection::Instance->modename, k.group) << k.level;
    EXPECT_EQ(PreferenceKeys::crntlevel.Get(), k.crntlevel) << k.level;
  }
  // The level after 20 counts its win in the second group and advances that group's unlock key.
  Tarro_GameController& last = PlayFire(20);
  // The loop above has already recorded wins, so the checks below compare with these baselines.
  const int stunt = SaveData::Instance->Level, parking = SaveData::Instance->Level2;
  // The counter must equal the crntlevel of 0 that NextLevel leaves, or loadnextlvl would take
  // level 21 for a replay and not advance it.
  PreferenceKeys::truckf40completed.Set(0);
  last.NextLevel();
  EXPECT_EQ(SaveData::Instance->Level, stunt + 1);
  // The scene is loaded without Play, whose choice would overwrite the level and group that
  // NextLevel has just selected.
  LoadBuiltScene([] { content::BuildGamePlayScene(content::GamePlayContent::Shipped(), 0); });
  Frames(1);
  Tarro_GameController& next = *Tarro_GameController::instance;
  EXPECT_EQ(next.currentLevel, 21);
  EXPECT_EQ(next.selectivemdname, "parkingmode");
  // UpdateLevel counts the win and loadnextlvl moves the unlock key. Both must go by the second
  // group now, so the first group's count stays at stunt + 1.
  next.UpdateLevel();
  next.loadnextlvl();
  EXPECT_EQ(SaveData::Instance->Level, stunt + 1);
  EXPECT_EQ(SaveData::Instance->Level2, parking + 1);
  EXPECT_EQ(PreferenceKeys::truckf40completed.Get(), 1);
  EXPECT_EQ(PreferenceKeys::crntlevel.Get(), 1);
}

TEST_F(LevelOutcomeTest, AButtonTakenBeforeTheSceneFreezesBehindThePanelStillLeavesTheLevel) {
  // Retry reloads the level; the menu, which this build lacks, gives the level back unfrozen.
  for (const bool retry : {true, false}) {
    Tarro_GameController& c = PlayFire(3);
    // The Ref turns false once the controller is destroyed, which is how the test sees a reload;
    // after that c must not be used.
    const engine::Ref<Tarro_GameController> level(c);
    c.CompleteNow();
    Seconds(c.GameWinDelay + 0.1);
    ASSERT_TRUE(Shown(c.Game_Elements.LevelComplete));
    if (retry)
      c.RetryLevel();
    else
      c.MainMenu();
    // Leaving takes about 4 s, and the freeze behind the panel would fall due within that time. If
    // it still struck, game time would stop and the load would never come.
    Seconds(4.1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << (retry ? "retry" : "menu");
    if (retry)
      EXPECT_FALSE(level) << "the level is played again";
    else
      EXPECT_TRUE(log.Contains(engine::LogType::Error, "The scene \"MainMenu\" is not in this build"));
  }
}

TEST_F(LevelOutcomeTest, RetryReloadsTheSameLevelAfterTheLoadingScreen) {
  Tarro_GameController& c = PlayFire(9);
  const engine::Ref<Tarro_GameController> first(c);
  // The name is copied before the reload, to compare with the scene that replaces this one.
  const std::string scene = engine::SceneManager::GetActiveScene().name;
  c.RetryLevel();
  EXPECT_TRUE(Shown(c.Game_Elements.LoadingScreen));
  // 3.9 s and then 0.2 s more bracket the 4 s for which the loading screen stands before the scene
  // is loaded.
  Seconds(3.9);
  EXPECT_TRUE(first);
  Seconds(0.2);
  EXPECT_FALSE(first) << "the scene was loaded again";
  ASSERT_TRUE(Tarro_GameController::instance);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, scene);
  EXPECT_EQ(Tarro_GameController::instance->currentLevel, 9);
}

TEST_F(LevelOutcomeTest, NavigationLoadsItsSceneOrStaysWhenTheBuildLacksIt) {
  // The main menu is another part of the game; without it the player gets the level back.
  Tarro_GameController& c = PlayFire(14);
  c.MainMenu();
  Seconds(4.1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "The scene \"MainMenu\" is not in this build"));
  EXPECT_FALSE(Shown(c.Game_Elements.LoadingScreen));
  // Comparing addresses shows that this is the same level still in play, not a fresh copy of it.
  ASSERT_TRUE(Tarro_GameController::instance == &c);

  // Once the scene is registered, the same call on the same controller succeeds, so the failed
  // attempt has left navigation usable.
  engine::SceneManager::Register("MainMenu", static_cast<int>(Scenes::MainMenu), [] { engine::GameObject::Create("Menu"); });
  c.MainMenu();
  Seconds(4.1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MainMenu");

  // Next level plays the next level in the scene the data names.
  Tarro_GameController& next = PlayFire(14, [](Tarro_GameController& s) { s.NextScene = Scenes::MainMenu; });
  next.NextLevel();
  // The level number and the win are recorded inside NextLevel, before the wait. The edit names
  // the menu as next scene so that the scene name shows where the target came from.
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 15);
  EXPECT_EQ(SaveData::Instance->Level, 1);
  Seconds(4.1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MainMenu");
}

TEST_F(LevelOutcomeTest, PauseFreezesTheGameAndItsAudioAndAnUnknownReasonIsLogged) {
  Tarro_GameController& c = PlayFire(16);
  c.PauseGame();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(engine::AudioListener::pause());
  c.ResumeGame();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(engine::AudioListener::pause());
  // States has no entry 5, so the call must log the index instead of reading past the list.
  c.SetGameOverReason(5);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Game over reason for index 5 does not exist !"));
}

}  // namespace
