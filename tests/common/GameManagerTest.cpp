// The game state that crosses scenes, and the scene list the game loads by name or index.
#include "common/GameManager.h"
#include "common/Scenes.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// Checks how long the single GameManager lives and how scenes are numbered. The first test writes
// to the instance, loads two empty scenes and restarts, holding one reference throughout;
// ExpectFresh is applied before the writes and again after the restart. The second test needs no
// engine and walks the Scenes enum by index.
class GameManagerTest : public sirens::testing::EngineFixture {};

// Every field at the value a new process starts with.
void ExpectFresh(const GameManager& game) {
  EXPECT_FALSE(game.Initialized);
  EXPECT_EQ(game.CurrentLevel, 0);
  EXPECT_EQ(game.CurrentPlayer, 0);
  EXPECT_TRUE(game.GameStatus.empty());
  EXPECT_EQ(game.Objectives, 0);
  EXPECT_EQ(game.SessionStatus, 0);
  EXPECT_FALSE(game.SessionAd);
}

TEST_F(GameManagerTest, OneInstanceOutlivesScenesAndARestartedProcessStartsItZeroed) {
  GameManager& game = GameManager::Instance();
  EXPECT_EQ(&game, &GameManager::Instance());
  ExpectFresh(game);

  game.Initialized = true;
  game.CurrentLevel = 23;
  game.CurrentPlayer = 2;
  game.GameStatus = "Loose";
  game.Objectives = 3;
  game.SessionStatus = 1;
  game.SessionAd = true;
  LoadBuiltScene([] {});
  Frames(2);
  LoadBuiltScene([] {});
  Frames(2);
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 23);
  EXPECT_EQ(GameManager::Instance().GameStatus, "Loose");

  Restart();
  // The restart resets the fields in place, so the address is the same and a reference taken
  // earlier stays usable.
  EXPECT_EQ(&game, &GameManager::Instance());
  ExpectFresh(game);
}

TEST(Scenes, BuildIndicesAndNamesFollowTheBuildOrder) {
  const char* expected[kSceneCount] = {"SplashScreen",    "MainMenu",           "LevelSelection", "LevelSelection_Amb",
                                       "PlayerSelection", "PlayerSelection_Amb", "GamePlay_Fire",  "GamePlay_Ambulance"};
  for (int i = 0; i < kSceneCount; ++i) EXPECT_EQ(SceneName(static_cast<Scenes>(i)), expected[i]) << i;
  EXPECT_EQ(static_cast<int>(Scenes::GamePlay_Ambulance), 7);
  // Eight is one past the last index, 7, and must give an empty name.
  EXPECT_EQ(SceneName(static_cast<Scenes>(kSceneCount)), "");
}

}  // namespace
