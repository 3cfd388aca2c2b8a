// The vehicle's reset button, its respawn markers and the fail zones that send it back, and the
// water that fails a level.
#include "common/GameManager.h"
#include "game/FailScript.h"
#include "game/VehicleAdditions.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/game/GamePlayTest.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vector3;
using sirens::testing::GamePlayTest;

// Each test runs on fire level 5 with the vehicle at rest. The tests call ResetCar2 and
// OnTriggerEnter themselves instead of driving into things, then let time pass to see the hold on
// the body end.
class VehicleAdditionsTest : public GamePlayTest {
 protected:
  void SetUp() override {
    GamePlayTest::SetUp();
    PlayFire(5);
    car = vehicle::VehicleController::current.get();
    additions = car->GetComponent<VehicleAdditions>();
    body = car->Rigid();
    // The tests compare positions to within a thousandth and the reset depends on speed, so a
    // vehicle still dropping onto its wheels would spoil both.
    Seconds(1);  // settled on its wheels
  }
  // A trigger tagged tag at position, under a parent of its own.
  static engine::Collider* Zone(const char* name, const char* tag, Vector3 position) {
    // Passing a marker hides the marker's parent, so each zone gets a holder that nothing else
    // shares.
    GameObject* parent = GameObject::Create(engine::Str(name, " holder").c_str());
    GameObject* go = GameObject::CreatePrimitive(engine::PrimitiveType::Cube);
    go->name = name;
    go->tag = tag;
    go->transform()->SetParent(parent->transform(), false);
    // Set after the parent, as a world position, so the zone ends up exactly where the caller
    // asked.
    go->transform()->SetPosition(position);
    auto* box = go->GetComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    return box;
  }

  vehicle::VehicleController* car = nullptr;
  VehicleAdditions* additions = nullptr;
  engine::Rigidbody* body = nullptr;
};

TEST_F(VehicleAdditionsTest, TheResetTurnsASlowVehicleUprightLiftsAndShiftsItAndRefusesAtSpeedOrWhenHeld) {
  // Tipped on its side, standing still.
  car->transform()->SetRotation(engine::Quat::Euler(0, 30, 80));
  const Vector3 at = car->transform()->position();
  additions->ResetCar2();
  EXPECT_TRUE(additions->InReset);
  EXPECT_TRUE(body->isKinematic());
  const Vector3 euler = car->transform()->eulerAngles();
  EXPECT_NEAR(euler.x, 0, 0.01f);
  EXPECT_NEAR(euler.z, 0, 0.01f);
  EXPECT_NEAR(euler.y, 30, 0.01f) << "the heading is kept";
  // With neither side marked as blocked the shift is 3 along negative world x and 3 up: a vehicle
  // at (10, 1, 0) lands at (7, 4, 0). The heading of 30 degrees does not turn the shift.
  EXPECT_LT(engine::Vec3::Distance(car->transform()->position(), at + Vector3{-3, 3, 0}), 1e-3f);
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "BothFalse"));
  // Called while the first reset still holds the body. A second shift would put the vehicle at
  // (-6, 6, 0) from where it began.
  additions->ResetCar2();
  EXPECT_LT(engine::Vec3::Distance(car->transform()->position(), at + Vector3{-3, 3, 0}), 1e-3f)
      << "a held vehicle is not reset again";
  Seconds(0.1);
  EXPECT_FALSE(additions->InReset);
  EXPECT_FALSE(body->isKinematic());

  Seconds(2);
  // 3 m/s times 3.6 is 10.8 km/h, well over the limit of 5. The two frames let speed() catch up
  // with the new velocity before it is checked.
  body->SetVelocity(car->transform()->forward() * 3.0f);  // about 11 km/h
  Frames(2);
  ASSERT_GE(car->speed(), 5);
  additions->ResetCar2();
  EXPECT_FALSE(additions->InReset) << "no reset at 5 km/h or more";
  EXPECT_FALSE(body->isKinematic());
}

TEST_F(VehicleAdditionsTest, TheResetMovesTheVehicleAwayFromTheSideItsProbeFoundBlocked) {
  // Each case runs two resets. The first finds the wall with its probe, and the second uses what
  // was found: a wall on the right gives a shift of -3, one on the left +3.
  struct Case {
    float wallSide;  // +1: a wall to the vehicle's right, -1: to its left
    float shift;     // the second reset's shift along world x
    const char* line;
  };
  for (const Case& c : {Case{1, -3, "Right"}, Case{-1, 3, "Left"}}) {
    SCOPED_TRACE(c.line);
    Seconds(2);  // at rest on its wheels
    car->transform()->SetRotation(engine::Quat::Euler(0, 0, 0));  // facing north: its right is world +x
    // The first reset must take the branch for two free sides, whatever the case before left in
    // the flags.
    additions->isLeft = additions->isRight = false;
    additions->ResetCar2();  // nothing blocked yet: the probe looks round during this reset's window
    const Vector3 lifted = car->transform()->position();
    GameObject* wall = GameObject::CreatePrimitive(engine::PrimitiveType::Cube);
    wall->name = "Wall";
    wall->transform()->SetLocalScale({1, 12, 12});
    // The wall is put up within the reset's window, while the vehicle is held in the air. Its
    // centre is 3 units to the side and it is 1 thick, so the near face is 2.5 away. Its height
    // and depth of 12 keep it beside the vehicle both lifted and landed.
    wall->transform()->SetPosition(lifted + car->transform()->right() * (3 * c.wallSide));
    Seconds(0.1);
    EXPECT_EQ(additions->isRight, c.wallSide > 0);
    EXPECT_EQ(additions->isLeft, c.wallSide < 0);

    Seconds(2);  // down on its wheels again, beside the wall
    const Vector3 at = car->transform()->position();
    additions->ResetCar2();
    // The shift depends on flags left by the earlier reset, not on a probe made now, so the result
    // shows one reset late.
    EXPECT_LT(engine::Vec3::Distance(car->transform()->position(), at + Vector3{c.shift, 3, 0}), 1e-3f);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, c.line));
    // The shift leads away from the wall, so its centre is now about 6 units off, and this
    // window's probe clears the flag that the first one set.
    Seconds(0.1);
    EXPECT_FALSE(additions->isRight || additions->isLeft) << "clear of the wall, the next reset's probe finds both sides free";
    // Taken away so that the other case meets only its own wall.
    GameObject::Destroy(wall);
  }
}

TEST_F(VehicleAdditionsTest, FailZonesSendTheVehicleBackToTheLastMarkerThreeTimesAndTheFourthLoses) {
  // Half a unit up and 6 ahead, so a return to the marker cannot be mistaken for a return to the
  // start.
  const Vector3 marker{car->transform()->position() + Vector3{0, 0.5f, 6}};
  engine::Collider* respawn = Zone("Marker 1", "Reset", marker);
  additions->OnTriggerEnter(respawn);
  EXPECT_EQ(additions->ResetTransform.get(), respawn->transform());
  EXPECT_FALSE(respawn->transform()->parent()->gameObject()->activeSelf()) << "a passed marker is hidden";

  engine::Collider* pit = Zone("Pit", "FailCollider", car->transform()->position() + Vector3{0, 0, 40});
  for (int visit = 1; visit <= 3; ++visit) {
    SCOPED_TRACE(visit);
    // The vehicle is put into the pit at speed each time, so the return has to undo both the place
    // and the velocity.
    car->transform()->SetPosition(pit->transform()->position());
    body->SetVelocity({0, 0, 8});
    additions->OnTriggerEnter(pit);
    EXPECT_EQ(additions->count_fail, visit);
    EXPECT_LT(engine::Vec3::Distance(car->transform()->position(), marker), 1e-3f);
    EXPECT_EQ(body->velocity(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(body->isKinematic());
    // The return holds the body still as a reset does, and 0.1 seconds is enough for the hold to
    // end before the next visit.
    Seconds(0.1);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(GameManager::Instance().GameStatus.empty());
  }
  // Three returns are allowed. The fourth entry raises the count to 4 and sets the status, which
  // has to match this spelling exactly.
  additions->OnTriggerEnter(pit);
  EXPECT_EQ(additions->count_fail, 4);
  EXPECT_EQ(GameManager::Instance().GameStatus, "Loose");
}

TEST_F(VehicleAdditionsTest, AFailZoneBeforeAnyMarkerSendsTheVehicleToItsStartAndWaterLosesTheLevel) {
  const Vector3 start = car->transform()->position();
  // Moved 20 units off, so that ending within 0.2 of the start can only come from the return.
  car->transform()->Translate({0, 0, 20}, engine::Space::World);
  additions->OnTriggerEnter(Zone("Pit", "FailCollider", start + Vector3{0, 0, 20}));
  EXPECT_LT(engine::Vec3::Distance(car->transform()->position(), start), 0.2f);
  EXPECT_TRUE(GameManager::Instance().GameStatus.empty());

  // Both zones have the same tag and place and differ only in name, so the name alone decides
  // whether the level is lost.
  car->GetComponent<FailScript>()->OnTriggerEnter(Zone("Water", "Untagged", start));
  EXPECT_TRUE(GameManager::Instance().GameStatus.empty()) << "only the water volume's clone counts";
  car->GetComponent<FailScript>()->OnTriggerEnter(Zone(FailScript::kWater, "Untagged", start));
  EXPECT_EQ(GameManager::Instance().GameStatus, "Loose");
}

}  // namespace
