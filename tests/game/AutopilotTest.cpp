// The autopilot plays a level with the player's inputs alone, and acts on arriving at a leg's end;
// it takes the route up again where the level puts the vehicle back, and backs out of a dead end
// where there is no reset button; the vehicle's reset button puts it back on its wheels only when
// it is nearly still.
#include "common/GameManager.h"
#include "game/VehicleAdditions.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/VehicleController.h"
#include "progress/PreferenceKeys.h"
#include "progress/SaveData.h"
#include "tests/game/GamePlayTest.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using sirens::testing::GamePlayTest;

// Turns the autopilot on before each test body runs. Tests that place the vehicle themselves turn
// it off again before they call PlayFire.
class AutopilotTest : public GamePlayTest {
 protected:
  void SetUp() override {
    GamePlayTest::SetUp();
    Autopilot::engaged = true;
  }
};

TEST_F(AutopilotTest, ItWinsALevelPressingThePlayersKeysAndTheWinIsPaidAndRecorded) {
  const Tarro_GameController& c = PlayFire(1);
  auto* car = c.PlayerMain->GetComponent<vehicle::VehicleController>();
  bool gas = false, steered = false;
  // Ends at the win or after 60 seconds on the game's clock, so a pilot that gets stuck fails the
  // checks below and does not hang the test.
  while (!Shown(c.Game_Elements.LevelComplete) && engine::Time::timeAsDouble() < 60) {
    Frames(1);
    // Checked in every frame, so that the win cannot come from a driver that has taken the vehicle
    // over from the player's controls.
    EXPECT_FALSE(car->externalController);
    // A key may be down in some frames only, so the presses are gathered over the whole run.
    gas = gas || engine::Input::GetKey(engine::KeyCode::UpArrow);
    steered = steered || engine::Input::GetKey(engine::KeyCode::LeftArrow) || engine::Input::GetKey(engine::KeyCode::RightArrow);
  }
  EXPECT_TRUE(Shown(c.Game_Elements.LevelComplete));
  EXPECT_TRUE(gas && steered);
  EXPECT_EQ(PreferenceKeys::gamecoins.Get(), 200);
  EXPECT_EQ(SaveData::Instance->Level, 1);
}

TEST_F(AutopilotTest, OnArrivalItStopsWaitsAndTapsAControlWithThePointer) {
  const Tarro_GameController& c = PlayFire(3, [](Tarro_GameController& scene) {
    // Levels is indexed from 0, so level 3 is Levels[2]. The level's own route is replaced by a
    // single leg that ends 30 units straight ahead of the spawn point.
    const engine::Transform* spawn = scene.Levels[2].PrimaryPlayer.SpawnPoint.get();
    RouteLeg leg;
    leg.points = {spawn->position() + spawn->forward() * 30.0f};
    // The actions are expected in this order on arrival. Opening the pause menu comes last, since
    // it stops the game's time.
    leg.arrive = {{RouteAction::Kind::Stop, 0, {}, {}}, {RouteAction::Kind::Wait, 1, {}, {}},
                  {RouteAction::Kind::Click, 0, "GamePlayCanvas/HUD/Pause", {}}};
    scene.GetComponent<Autopilot>()->route = {leg};
  });
  const auto* pilot = c.GetComponent<Autopilot>();
  while (!pilot->done() && engine::Time::timeAsDouble() < 30) Frames(1);
  // The loop also ends when time runs out, so this tells a finished route from a timeout.
  ASSERT_TRUE(pilot->done());
  Frames(2);
  EXPECT_TRUE(Shown(c.Game_Elements.PauseMenu));
  // The click is checked by its effects, the open menu and the halted time, and the stop by the
  // vehicle's low speed.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_LT(c.PlayerMain->GetComponent<vehicle::VehicleController>()->speed(), 1.0f);
}

TEST_F(AutopilotTest, PutBackAlongTheRouteItDrivesOnFromTheNearestStretch) {
  Vector3 start, ahead;
  const Tarro_GameController& c = PlayFire(2, [&](Tarro_GameController& scene) {
    const engine::Transform* spawn = scene.Levels[1].PrimaryPlayer.SpawnPoint.get();
    start = spawn->position();
    ahead = spawn->forward();
    RouteLeg leg;
    // Points 0 to 3 lie 15, 40, 65 and 90 units ahead. The vehicle drives until point 3 is next
    // and is then put back to 25, between points 0 and 1, so the next point must become 1.
    leg.points = {start + ahead * 15.0f, start + ahead * 40.0f, start + ahead * 65.0f, start + ahead * 90.0f};
    leg.speed = 30;
    scene.GetComponent<Autopilot>()->route = {leg};
  });
  const auto* driver = c.PlayerMain->GetComponent<vehicle::AIDriver>();
  while (driver->nextPoint() < 3 && engine::Time::timeAsDouble() < 30) Frames(1);
  ASSERT_EQ(driver->nextPoint(), 3);
  // As a respawn point does: back to a point between the first and the second, standing still.
  c.PlayerMain->transform()->SetPosition(start + ahead * 25.0f + Vector3{0, 0.3f, 0});
  c.PlayerMain->GetComponent<engine::Rigidbody>()->SetVelocity({});
  Frames(2);
  EXPECT_EQ(driver->nextPoint(), 1);
  // A corrected index alone is not enough: the pilot must also drive the rest of the route to its
  // end.
  const auto* pilot = c.GetComponent<Autopilot>();
  while (!pilot->done() && engine::Time::timeAsDouble() < 60) Frames(1);
  EXPECT_TRUE(pilot->done());
}

TEST_F(AutopilotTest, StuckWhereThereIsNoResetButtonItBacksUpWithTheWheelTurnedAwayThenDrivesOn) {
  const Tarro_GameController& c = PlayFire(2, [](Tarro_GameController& scene) {
    const engine::Transform* spawn = scene.Levels[1].PrimaryPlayer.SpawnPoint.get();
    RouteLeg leg;  // a sharp turn to the right, so that the plan steers right
    // 30 units to the right and 5 ahead is a turn of about 80 degrees, so there is no doubt which
    // way the wheel is turned before the vehicle gets stuck.
    leg.points = {spawn->position() + spawn->right() * 30.0f + spawn->forward() * 5.0f};
    scene.GetComponent<Autopilot>()->route = {leg};
  });
  // The case under test needs the reset button to be missing or hidden. Find may return null, so
  // that is checked first.
  const engine::GameObject* reset = engine::GameObject::Find(Autopilot::kResetButton);
  ASSERT_FALSE(reset && reset->activeInHierarchy());
  auto* body = c.PlayerMain->GetComponent<engine::Rigidbody>();
  const auto* pilot = c.GetComponent<Autopilot>();
  body->SetIsKinematic(true);  // held where it stands, as against a wall
  while (pilot->backOffs() == 0 && engine::Time::timeAsDouble() < Autopilot::kStuckSeconds + 2) Frames(1);
  ASSERT_EQ(pilot->backOffs(), 1);
  // Let go again, so that the vehicle can move once the pilot reverses.
  body->SetIsKinematic(false);
  // Looks in the middle of the manoeuvre: reverse is held, gas is not, and the wheel points left,
  // away from the right turn that was planned.
  Frames(30);
  EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::DownArrow));
  EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::UpArrow));
  EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::LeftArrow));
  // By now the whole back-off time has passed since the last look, so gas must be held again, with
  // one back-off counted and no reset.
  Seconds(Autopilot::kBackOffSeconds);
  EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::UpArrow));
  EXPECT_EQ(pilot->backOffs(), 1);
  EXPECT_EQ(pilot->resets(), 0);
}

TEST_F(AutopilotTest, ReachingTheLastFinishEndsAStuntOrAParkingLevelWithItsPanelAndCountsTheWin) {
  // The vehicle is set down on the finish by hand, so the autopilot must not drive it.
  Autopilot::engaged = false;
  struct Case {
    int level;
    // A pointer to member lets one loop check a different counter in each case: Level for level 5
    // and Level2 for level 25.
    int SaveData::*counter;
    bool panelAtOnce;
    double delay;  // the finish's own delay: the rescue finale's run, or the parking bay's 1 s
  };
  for (const Case& k : {Case{5, &SaveData::Level, true, 15}, Case{25, &SaveData::Level2, true, 1.1}}) {
    const Tarro_GameController& c = PlayFire(k.level);
    // Read after the level has started and before the finish is reached, so the check is for
    // exactly one more win, whatever the counter held.
    const int before = (*SaveData::Instance).*k.counter;
    const engine::Transform* finish = c.Levels[static_cast<size_t>(k.level - 1)].Objectives[0].FinishPoint->transform();
    c.PlayerMain->transform()->SetPositionAndRotation(finish->position() + Vector3{0, 0.3f, 0}, finish->rotation());
    Frames(3);
    Seconds(k.delay);
    EXPECT_EQ(GameManager::Instance().Objectives, 0) << k.level;
    EXPECT_EQ(Shown(c.Game_Elements.LevelComplete), k.panelAtOnce) << k.level;
    EXPECT_EQ((*SaveData::Instance).*k.counter, before + 1) << k.level;
    // Past the win delay as well, the panel must be showing.
    Seconds(c.GameWinDelay + 0.1);
    EXPECT_TRUE(Shown(c.Game_Elements.LevelComplete)) << k.level;
  }
}

TEST_F(AutopilotTest, TheResetTurnsAStillVehicleUprightAndShiftsIt) {
  Autopilot::engaged = false;
  Tarro_GameController& c = PlayFire(44);
  Frames(30);
  engine::Transform* car = c.PlayerInUse->transform();
  auto* additions = c.PlayerInUse->GetComponent<VehicleAdditions>();
  auto* body = c.PlayerInUse->GetComponent<engine::Rigidbody>();

  // Yaw 90 and roll 80: the reset has to take away the roll and keep the yaw.
  car->SetRotation(engine::Quat::Euler(0, 90, 80));  // on its side
  const Vector3 before = car->position();
  c.ResetPlayerPosition();
  // The log text tells which branch was taken, here the one for neither side blocked. It shifts
  // the vehicle by -3 in x and lifts it by 3.
  EXPECT_TRUE(log.Contains("BothFalse"));
  EXPECT_TRUE(additions->InReset);
  // The body is kinematic while the reset lasts, and a tenth of a second later it must be back
  // under physics.
  EXPECT_TRUE(body->isKinematic());
  EXPECT_LT(engine::Vec3::Distance(car->position(), before + Vector3{-3, 3, 0}), 0.01f);
  EXPECT_GT(engine::Vec3::Dot(car->up(), engine::Vec3::up), 0.999f);
  EXPECT_NEAR(car->eulerAngles().y, 90, 0.5f);
  Seconds(0.1);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_FALSE(additions->InReset);

  // Only the left side blocked: shifted the other way.
  additions->isLeft = true;
  additions->isRight = false;
  // The last reset lifted the vehicle by 3, so it needs time to drop and come to rest before it is
  // still enough for another.
  Seconds(2);
  const Vector3 landed = car->position();
  c.ResetPlayerPosition();
  EXPECT_TRUE(log.Contains("Left"));
  EXPECT_LT(engine::Vec3::Distance(car->position(), landed + Vector3{3, 3, 0}), 0.01f);

  // Moving, or held still as a kinematic body: no reset.
  Seconds(0.1);
  body->SetVelocity({10, 0, 0});
  Frames(2);
  const Vector3 moving = car->position();
  // The log still holds BothFalse and Left from the resets above, which would spoil the check that
  // no branch ran.
  log.Clear();
  c.ResetPlayerPosition();
  EXPECT_FALSE(additions->InReset);
  body->SetIsKinematic(true);
  c.ResetPlayerPosition();
  EXPECT_FALSE(log.Contains("BothFalse") || log.Contains("Left") || log.Contains("Right"));
  // A reset would shift the vehicle by about 4.2 units, 3 sideways and 3 up, so half a unit tells
  // the two apart.
  EXPECT_LT(engine::Vec3::Distance(car->position(), moving), 0.5f);
}

}  // namespace
