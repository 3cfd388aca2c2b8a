// The level's trigger components: the hit counter and its blink, the race's finish reached by an
// opponent or by the player, coins kept whatever the outcome, the tutorial's buttons, and a track
// piece sliding into place.
#include "common/GameManager.h"
#include "game/Coin_pick.h"
#include "game/GameTutorial.h"
#include "game/Level_Complete.h"
#include "game/TrackMovementControl.h"
#include "game/gameOver.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/VehicleController.h"
#include "progress/PreferenceKeys.h"
#include "progress/SaveData.h"
#include "tests/game/GamePlayTest.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using sirens::testing::GamePlayTest;

// Calls the trigger and collision handlers of the mission components directly, with objects made
// on the spot, and checks the count, panel, coins or movement that results. Tagged makes the
// object that does the touching and Hit wraps its collider in a collision, so no test has to steer
// a vehicle into anything. Some tests start a shipped level because the component works with its
// controller or vehicle; others put the component on a bare object.
class MissionTriggers : public GamePlayTest {
 protected:
  // An object tagged tag with a collider, as something that touches a trigger.
  static engine::Collider* Tagged(const char* name, const char* tag) {
    // The cube primitive brings its own box collider and renderer; the blink test needs the
    // renderer's material.
    GameObject* go = GameObject::CreatePrimitive(engine::PrimitiveType::Cube);
    go->name = name;
    go->tag = tag;
    return go->GetComponent<engine::BoxCollider>();
  }
  static engine::Collision Hit(engine::Collider* other) {
    engine::Collision c;
    c.collider = other;
    c.gameObject = other->gameObject();
    c.transform = other->transform();
    return c;
  }
};

TEST_F(MissionTriggers, TheThirdPropHitFailsTheLevelAtOnceAndTheFourthOnlyCounts) {
  // Level 25 lies in the group from 21 to 40, whose HUD shows the hit counter.
  const Tarro_GameController& c = PlayFire(25);
  Frames(1);
  gameOver* hits = gameOver::instance.get();
  ASSERT_NE(hits, nullptr);
  EXPECT_EQ(hits->hitcount->text, "0");
  engine::Collider* prop = Tagged("Cone", "prop");
  struct Step {
    int count;
    bool failed, engine;
  };
  // The third hit brings up the failure panel and stops the engine; the fourth raises the number
  // and leaves the rest as it is.
  const Step steps[] = {{1, false, true}, {2, false, true}, {3, true, false}, {4, true, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.count);
    hits->OnCollisionEnter(Hit(prop));
    Frames(1);
    EXPECT_EQ(hits->Count, s.count);
    EXPECT_EQ(hits->hitcount->text, engine::Str(s.count));
    EXPECT_EQ(Shown(c.Game_Elements.LevelFailed), s.failed);
    EXPECT_EQ(vehicle::VehicleController::current->engineRunning(), s.engine);
    EXPECT_TRUE(GameManager::Instance().GameStatus.empty()) << "the hit counter shows its panel itself";
  }
  hits->OnCollisionEnter(Hit(Tagged("Lamp", "Untagged")));
  EXPECT_EQ(hits->Count, 4) << "only props count";
}

TEST_F(MissionTriggers, AHitPropBlinksRedAndWhiteEightTimesOverFourSecondsAndEndsWhite) {
  auto* hits = GameObject::Create("Truck")->AddComponent<gameOver>();
  Frames(1);
  engine::Collider* prop = Tagged("Cone", "prop");
  // This is a reference to the live material colour, so the later comparisons see the blink
  // without fetching it again.
  engine::Color& colour = prop->GetComponent<engine::Renderer>()->material.color;
  colour = engine::Color::White();
  hits->OnCollisionEnter(Hit(prop));
  EXPECT_EQ(colour, engine::Color::Red());
  // Red comes with the hit and white half a second later. Eight changes of 0.5 s make the 4 s, and
  // an even number of them ends on white.
  Seconds(0.55);
  EXPECT_EQ(colour, engine::Color::White());
  // 3.85 s after the hit the last change is still to come; at 4.15 s it must be done.
  Seconds(3.3);
  EXPECT_LT(hits->count1, gameOver::kBlinks);
  Seconds(0.3);
  EXPECT_EQ(hits->count1, gameOver::kBlinks);
  EXPECT_EQ(colour, engine::Color::White());
  Seconds(1);
  EXPECT_EQ(colour, engine::Color::White()) << "the chain has stopped";
}

TEST_F(MissionTriggers, TheRaceIsDecidedByWhoeverReachesTheFinishFirst) {
  for (const bool playerFirst : {false, true}) {
    SCOPED_TRACE(playerFirst ? "the player first" : "an opponent first");
    // Declared outside the edit so that the finish made while the scene is built can be reached
    // afterwards. Capturing it by reference works because PlayFire runs the edit before it
    // returns.
    engine::Ref<Level_Complete> finish;
    const Tarro_GameController& c =
        PlayFire(41, [&finish](Tarro_GameController&) {
          finish = GameObject::Create("Finish line")->AddComponent<Level_Complete>();
        });
    ASSERT_TRUE(finish);
    // The wait carries the race past its start, so the finish is crossed in a race under way.
    Seconds(Level_Complete::kStartSeconds + 0.2);
    // The second pass shares the save with the first, so the win is measured against the count
    // before the finish.
    const int before = SaveData::Instance->Level3;
    engine::Collider* arriving = playerFirst ? c.PlayerMain->GetComponentInChildren<engine::Collider>()
                                             : Tagged("Opponent", "enemy");
    finish->OnTriggerEnter(arriving);
    Frames(1);
    // The body must be kinematic exactly when the opponent came first; a winning player can still
    // move.
    EXPECT_TRUE(vehicle::VehicleController::current->Rigid()->isKinematic() != playerFirst)
        << "an opponent's win freezes the player too";
    // The two waits bracket the outcome delay by 0.2 s: neither panel may show before it, and
    // exactly the right one after it.
    Seconds(Level_Complete::kOutcomeSeconds - 0.2);
    EXPECT_FALSE(Shown(c.Game_Elements.LevelComplete) || Shown(c.Game_Elements.LevelFailed));
    Seconds(0.4);
    EXPECT_EQ(Shown(c.Game_Elements.LevelComplete), playerFirst);
    EXPECT_EQ(Shown(c.Game_Elements.LevelFailed), !playerFirst);
    EXPECT_EQ(SaveData::Instance->Level3, before + (playerFirst ? 1 : 0));
  }
}

// The shipped race's finish knows the opponents its level builds: they wait for "GO", then drive.
TEST_F(MissionTriggers, AShippedRaceSetsItsOpponentsGoingAtTheStart) {
  PlayFire(41);
  const auto* finish = engine::Object::FindObjectOfType<Level_Complete>();
  ASSERT_NE(finish, nullptr);
  // An empty list has to stop the test here, since front() below needs an element.
  ASSERT_FALSE(finish->vehicle.empty());
  for (const auto& body : finish->vehicle) ASSERT_TRUE(body) << "every opponent's body is wired";
  const engine::Rigidbody& rival = *finish->vehicle.front();
  const auto* driver = rival.GetComponent<vehicle::AIDriver>();
  ASSERT_NE(driver, nullptr);
  // The position is copied, so it stays the starting place while the rival moves.
  const engine::Vector3 start = rival.transform()->position();
  // The check comes 0.2 s before the start; the 2.2 s that follow leave about 2 s of driving to
  // cover the distance.
  Seconds(Level_Complete::kStartSeconds - 0.2);
  EXPECT_FALSE(driver->enabled()) << "held until GO";
  Seconds(2.2);
  EXPECT_TRUE(driver->enabled());
  EXPECT_GT(engine::Vec3::Distance(rival.transform()->position(), start), 2.0f) << "the opponent drives off";
}

TEST_F(MissionTriggers, ThreeCoinsAddFifteenAtOnceAndStayWhenTheLevelIsLost) {
  PlayFire(45);
  Coin_pick* pick = vehicle::VehicleController::current->GetComponent<Coin_pick>();
  ASSERT_NE(pick, nullptr);
  // Start-up may leave coins on the account, so the gain is measured from here: three coins of 5
  // make 15, and the cone adds nothing.
  const int before = PreferenceKeys::gamecoins.Get();
  for (int i = 0; i < 3; ++i) {
    engine::Collider* coin = Tagged("Coin", "Coin");
    pick->OnTriggerEnter(coin);
    // The coin is switched off within the call, so it is out of play as soon as it has been
    // counted.
    EXPECT_FALSE(coin->gameObject()->activeSelf());
  }
  pick->OnTriggerEnter(Tagged("Cone", "prop"));
  EXPECT_EQ(PreferenceKeys::gamecoins.Get(), before + 15);
  GameManager::Instance().GameLoose(0);
  Frames(300);  // the scene freezes behind the failure panel, so frames are counted
  EXPECT_EQ(PreferenceKeys::gamecoins.Get(), before + 15);
}

TEST_F(MissionTriggers, TheTutorialGoesOnOnlyFromTheShownInstructionAndCompletesThreeSecondsAfterTheLast) {
  auto* tutorial = GameObject::Create("Tutorial")->AddComponent<GameTutorial>();
  tutorial->MsgPanel = GameObject::Create("MsgPanel");
  for (int i = 0; i < 2; ++i) {
    GameObject* panel = GameObject::Create(engine::Str("Instruction ", i));
    panel->SetActive(false);
    tutorial->Instruction.push_back(panel);
  }
  Frames(1);
  EXPECT_TRUE(tutorial->Instruction[0]->activeSelf());
  // x is the number of the card being shown, counted from 1 although the list starts at 0; a
  // button works only if it passes that number.
  EXPECT_EQ(tutorial->x, 1);

  tutorial->ShowInstruction(2);  // the second one's button, while the first is shown
  EXPECT_TRUE(tutorial->Instruction[0]->activeSelf());
  EXPECT_EQ(tutorial->x, 1);

  tutorial->ShowInstruction(1);
  EXPECT_FALSE(tutorial->MsgPanel->activeSelf());
  EXPECT_FALSE(tutorial->Instruction[0]->activeSelf());
  // If this call were accepted, the second card would be closed before the player saw it, and the
  // checks after the wait would fail.
  tutorial->ShowInstruction(2);  // too early: the second is not shown yet
  Seconds(GameTutorial::kNextSeconds + 0.1);
  EXPECT_TRUE(tutorial->MsgPanel->activeSelf());
  EXPECT_TRUE(tutorial->Instruction[1]->activeSelf());

  tutorial->ShowInstruction(2);
  // With two cards, x = 3 means past the end, so the delayed step that follows must not look for a
  // third card.
  EXPECT_EQ(tutorial->x, 3);
  EXPECT_FALSE(tutorial->Instruction[1]->activeSelf());
  Seconds(GameTutorial::kNextSeconds + 0.1);
  EXPECT_FALSE(tutorial->MsgPanel->activeSelf()) << "no instruction after the last";
}

TEST_F(MissionTriggers, ATrackPieceWaitsAwayAndSlidesIntoPlaceWhenThePlayerComes) {
  struct Case {
    MovementDirection direction;
    engine::Vector3 away;  // where it waits, from its place
  };
  // The offset is the opposite of the way the piece travels: Up waits 10 above its place, Left 10
  // along positive x. Right is offset on two axes, so from {5, 2, 7} it waits at {-5, 12, 7}.
  const Case cases[] = {{MovementDirection::Up, {0, 10, 0}},
                        {MovementDirection::Down, {0, -10, 0}},
                        {MovementDirection::Left, {10, 0, 0}},
                        {MovementDirection::Right, {-10, 10, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    GameObject* holder = GameObject::Create("Track");
    GameObject* piece = GameObject::Create("Deck");
    piece->transform()->SetParent(holder->transform(), false);
    piece->transform()->SetPosition({5, 2, 7});
    auto* track = holder->AddComponent<TrackMovementControl>();
    // Place and direction have to be set before the next frame, in which the component moves the
    // piece away from where it stands.
    track->movementDirection = c.direction;
    Frames(1);
    EXPECT_EQ(piece->transform()->position(), (engine::Vector3{5, 2, 7} + c.away));
    track->OnTriggerEnter(Tagged("Stranger", "Untagged"));
    // This is longer than the 1.1 s in which the player's slide is finished below, so a slide set
    // off by the stranger would be seen.
    Seconds(1.2);
    EXPECT_EQ(piece->transform()->position(), (engine::Vector3{5, 2, 7} + c.away)) << "only the player moves it";
    track->OnTriggerEnter(Tagged("Truck", "Player"));
    Seconds(0.5);
    const engine::Vector3 halfway = piece->transform()->position();
    // Half a second in, the piece must be between the two ends, which rules out a jump straight
    // into place.
    EXPECT_GT(engine::Vec3::Distance(halfway, {5, 2, 7}), 0.5f);
    EXPECT_LT(engine::Vec3::Distance(halfway, {5, 2, 7}), 10 * 1.0f);
    Seconds(0.6);
    EXPECT_LT(engine::Vec3::Distance(piece->transform()->position(), {5, 2, 7}), 1e-3f);
    // Removing the holder takes its child along, so the next direction starts without the old
    // track.
    engine::Object::Destroy(holder);
  }
}

}  // namespace
