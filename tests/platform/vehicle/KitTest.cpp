// The walking-character and car kit: the motor's speed and turn, a character getting into the
// nearest car, driving it and getting out, and the camera that follows.
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/vehicle/CameraFollow.h"
#include "platform/vehicle/CarMotor.h"
#include "platform/vehicle/WalkingCharacter.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::Vec3::Distance;
using vehicle::CarMotor;
using vehicle::WalkingCharacter;

// Exercises the kit's components on objects the two static helpers create, each with a position
// and a single component. The tests set public fields or feed keys, let game time pass with
// Seconds or Frames, then read back velocities, positions and parents. A character drives by
// passing its move input to the car it sits in, so the car's own motor does the moving. Results
// that depend on movement need time stepped first, while getting in and out by direct call is
// checked straight after the call.
class KitTest : public sirens::testing::EngineFixture {
 protected:
  static CarMotor* Car(const char* name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->AddComponent<CarMotor>();
  }
  static WalkingCharacter* Walker(Vector3 at) {
    GameObject* go = GameObject::Create("Walker");
    go->transform()->SetPosition(at);
    return go->AddComponent<WalkingCharacter>();
  }
};

TEST_F(KitTest, TheMotorEasesToItsSpeedAndTurnsOnlyWithWayOn) {
  CarMotor* car = Car("Car", {0, 0, 0});
  // Steer is set while the velocity is still zero, so an unchanged heading shows that turning
  // depends on speed.
  car->steer = 1;
  Seconds(1);
  EXPECT_EQ(car->transform()->forward(), engine::Vec3::forward) << "a stopped motor holds its heading";
  car->targetVelocity = 6;
  car->acceleration = 3;
  car->turnRate = 20;
  // At 3 per second squared, one second from rest gives a velocity of 3. Two more would give 9, so
  // the exact 6 below shows the motor stops at its target instead of passing it.
  Seconds(1);
  EXPECT_NEAR(car->velocity, 3, 0.1f);
  Seconds(2);
  EXPECT_FLOAT_EQ(car->velocity, 6);
  EXPECT_GT(car->transform()->position().x, 0) << "full right steer turns it right";
  // A loose bound: the ramp covers about 6 units and the last second 6 more, but part of those 12
  // goes sideways as the car turns.
  EXPECT_GT(car->transform()->position().z, 5);
}

TEST_F(KitTest, TheCharacterGetsIntoTheNearestCarWithinReachDrivesItAndGetsOutBesideIt) {
  WalkingCharacter* walker = Walker({0, 0, 0});
  // Made before the nearer car and also ahead of the walker, so picking the first car found would
  // give the wrong one.
  CarMotor* far = Car("Far", {0, 0, 2.5f});
  CarMotor* near = Car("Near", {1.5f, 0, 0});
  Car("Out of reach", {0, 0, -8});
  Frames(1);
  ASSERT_TRUE(walker->EnterNearestCar());
  EXPECT_TRUE(walker->insideVehicle);
  EXPECT_EQ(walker->targetCar.get(), near);
  EXPECT_EQ(walker->transform()->parent(), near->transform());
  EXPECT_FALSE(walker->EnterCar(far)) << "one car at a time";

  walker->moveInput = {0, 1};
  Seconds(2);
  EXPECT_FLOAT_EQ(near->targetVelocity, near->topSpeed);
  EXPECT_GT(near->transform()->position().z, 1) << "the character drives the car it sits in";
  EXPECT_EQ(far->transform()->position().z, 2.5f);

  ASSERT_TRUE(walker->ExitCar());
  EXPECT_FALSE(walker->insideVehicle);
  EXPECT_FALSE(walker->targetCar);
  EXPECT_EQ(walker->transform()->parent(), nullptr);
  EXPECT_EQ(near->targetVelocity, 0) << "the car is left to coast to a halt";
  // One unit to the car's left, worked out from where the car is now, since it has moved since the
  // character got in.
  const Vector3 left = near->transform()->position() - near->transform()->right();
  EXPECT_LT(Distance(walker->transform()->position(), left), 0.5f);
  EXPECT_FALSE(walker->ExitCar());
}

TEST_F(KitTest, APlayerControlledCharacterWalksWithTheKeysAndFGetsInAndOut) {
  WalkingCharacter* walker = Walker({0, 0, 0});
  walker->playerControlled = true;
  CarMotor* car = Car("Car", {0, 0, 6});
  engine::Input::FeedKey(engine::KeyCode::W, true);
  Seconds(2);
  engine::Input::FeedKey(engine::KeyCode::W, false);
  EXPECT_NEAR(walker->transform()->position().z, 2 * walker->walkSpeed, 0.1f);
  engine::Input::FeedKey(engine::KeyCode::F, true);
  // The key stays down for two frames but must act once. If it acted on every held frame, the
  // second would put the character out again and targetCar would be empty below.
  Frames(2);
  engine::Input::FeedKey(engine::KeyCode::F, false);
  // A frame with the key up, so that the next key down counts as a new press.
  Frames(1);
  EXPECT_EQ(walker->targetCar.get(), car);
  engine::Input::FeedKey(engine::KeyCode::F, true);
  Frames(2);
  engine::Input::FeedKey(engine::KeyCode::F, false);
  EXPECT_FALSE(walker->insideVehicle);
}

TEST_F(KitTest, TheCameraJumpsToANewTargetAndEasesAfterAMovingOne) {
  auto* follow = GameObject::Create("Camera")->AddComponent<vehicle::CameraFollow>();
  CarMotor* a = Car("A", {0, 0, 0});
  Car("B", {50, 0, 0});
  follow->target = a->transform();
  Frames(1);
  const Vector3 behind{0, follow->height, -follow->distance};
  EXPECT_LT(Distance(follow->transform()->position(), behind), 1e-3f) << "a new target is taken at once";
  // Both are set so the car moves at full speed at once instead of easing up from rest.
  a->velocity = a->targetVelocity = 10;
  Frames(10);
  const Vector3 goal = a->transform()->position() + behind;
  EXPECT_GT(Distance(follow->transform()->position(), goal), 0.1f) << "it eases after";
  follow->target = GameObject::Find("B")->transform();
  Frames(1);
  // The new target is 50 units away, so being there after one frame shows that the jump comes with
  // any change of target, not just the first.
  EXPECT_LT(Distance(follow->transform()->position(), Vector3{50, 0, 0} + behind), 1e-3f);
}

}  // namespace
