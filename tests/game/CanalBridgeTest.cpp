// The stunt courses over the harbour canal: the bridge carries one lane over the water, and a
// vehicle that drives into the canal beside it loses the level at once, through its fail script.
#include "common/GameManager.h"
#include "platform/engine/Input.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/game/GamePlayTest.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using sirens::testing::GamePlayTest;

class CanalBridgeTest : public GamePlayTest {
 protected:
  // Both canals cross their road between z = -132 and -124.
  static constexpr float kCanalSouthEdge = -132;
};

TEST_F(CanalBridgeTest, DrivingIntoTheCanalBesideTheBridgeLosesTheLevel) {
  struct Case {
    int mode, level;
    Vector3 beside;  // on the open lane south of the canal, beside the bridge's ramp
  };
  for (const Case& c : {Case{0, 7, {-99.5f, 0.5f, -146}}, Case{1, 12, {92.5f, 0.5f, -146}}}) {
    SCOPED_TRACE(c.level);
    const Tarro_GameController& controller = Play({c.mode, c.level, 0, false});
    EXPECT_NE(engine::GameObject::Find("WaterCollider(Clone)"), nullptr);
    vehicle::VehicleController* car = vehicle::VehicleController::current.get();
    ASSERT_NE(car, nullptr);
    car->PlaceAt(c.beside, engine::Quat::Euler(0, 0, 0));  // facing north, at the water
    Seconds(1);
    engine::Input::FeedKey(engine::KeyCode::UpArrow, true);
    for (int i = 0; i < 600 && GameManager::Instance().GameStatus.empty(); ++i) Frames(1);
    engine::Input::FeedKey(engine::KeyCode::UpArrow, false);
    EXPECT_EQ(GameManager::Instance().GameStatus, "Loose");
    // Lost as it ran in: its nose over the canal's south edge, its middle a few metres short of it.
    EXPECT_NEAR(car->transform()->position().z, kCanalSouthEdge, 5);
    Seconds(controller.GameLooseDelay + 0.2);
    EXPECT_TRUE(Shown(controller.Game_Elements.LevelFailed));
  }
}

}  // namespace
