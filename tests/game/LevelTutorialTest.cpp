// Level 1 of each career teaches the controls: its tutorial holds the game on each instruction
// until its own button is pressed, and is one of the level's objectives; no other level has one.
#include "common/GameManager.h"
#include "game/GameTutorial.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"
#include "tests/game/GamePlayTest.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using sirens::testing::GamePlayTest;

// Plays level 1 of both careers by clicking through the tutorial cards as a player would, and
// checks that levels further on have none. Cards are found by their path under the canvas and are
// numbered from 1. A card stops game time and its OK button starts it again, so the test steps by
// frames while a card is up and by seconds between cards.
class LevelTutorialTest : public GamePlayTest {
 protected:
  static std::string Card(int n) { return engine::Str("GamePlayCanvas/Tutorial/Instruction ", n); }
  static bool Showing(const std::string& path) { return Shown(GameObject::Find(path)); }
  static void Confirm(int n) { engine::EventSystem::Click(Card(n) + "/OK"); }
};

TEST_F(LevelTutorialTest, LevelOneHoldsTheGameOnEachStepUntilItsButtonAndTheLastStepCompletesAnObjective) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode == 0 ? "fire truck" : "ambulance");
    Play({mode, 1, 0, false});
    const auto* tutorial = engine::Object::FindObjectOfType<GameTutorial>();
    ASSERT_NE(tutorial, nullptr);
    // The number of cards comes from the scene, so each career may have its own.
    const int steps = static_cast<int>(tutorial->Instruction.size());
    ASSERT_GE(steps, 2);
    EXPECT_EQ(GameManager::Instance().Objectives, 2) << "the drive to the emergency and the tutorial";

    for (int n = 1; n <= steps; ++n) {
      SCOPED_TRACE(n);
      Frames(2);
      EXPECT_TRUE(Showing("GamePlayCanvas/Tutorial/Message"));
      EXPECT_TRUE(Showing(Card(n)));
      EXPECT_EQ(engine::Time::timeScale(), 0) << "the game waits for the player";
      Confirm(n);
      Frames(2);
      EXPECT_FALSE(Showing(Card(n)));
      EXPECT_FALSE(Showing("GamePlayCanvas/Tutorial/Message"));
      EXPECT_EQ(engine::Time::timeScale(), 1);
      // The wait ends 0.2 s short of the next step, where even after the last card the tutorial's
      // objective must still be open.
      Seconds(GameTutorial::kNextSeconds - 0.2);
      EXPECT_EQ(GameManager::Instance().Objectives, 2);
      Frames(30);  // the next card pauses the game again, so frames are counted
    }
    // Completing the tutorial takes the count from 2 to 1; the drive remains, so there is no win
    // yet.
    EXPECT_EQ(GameManager::Instance().Objectives, 1) << "the tutorial is done";
    EXPECT_TRUE(GameManager::Instance().GameStatus.empty());
    EXPECT_FALSE(Shown(Tarro_GameController::instance->Game_Elements.LevelComplete)) << "the level goes on";
    EXPECT_FALSE(Showing("GamePlayCanvas/Tutorial/Message"));
  }
}

TEST_F(LevelTutorialTest, NoOtherLevelHasATutorial) {
  // Level 2 follows the tutorial level in both careers, while 21 and 41 open a new level group.
  for (LevelChoice choice : {LevelChoice{0, 2, 0, false}, LevelChoice{1, 2, 0, false}, LevelChoice{0, 21, 0, false},
                             LevelChoice{1, 41, 0, false}}) {
    SCOPED_TRACE(choice.level);
    Play(choice);
    Frames(2);
    EXPECT_EQ(engine::Object::FindObjectOfType<GameTutorial>(), nullptr);
    EXPECT_EQ(GameObject::Find("GamePlayCanvas/Tutorial"), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1);
  }
}

}  // namespace
