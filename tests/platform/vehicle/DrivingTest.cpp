// Driving the shipped vehicles on flat ground at the engine's 0.02 s physics step: acceleration,
// top speed, brakes, stability, the engine and gearbox switches, and which vehicle the player drives.
#include "platform/engine/GameObject.h"
#include "platform/vehicle/Settings.h"
#include "platform/vehicle/VehicleSystem.h"
#include "tests/platform/vehicle/VehicleWorld.h"

#include <algorithm>
#include <cmath>

namespace {
using engine::KeyCode;
using engine::Vector3;
using engine::Vec3::Distance;
using sirens::testing::VehicleWorld;
using vehicle::Settings;
using vehicle::VehicleController;
using vehicle::VehicleSystem;

// Every shipped vehicle reaches 60 km/h from a standstill within this many seconds.
constexpr double kZeroToSixty = 10.0;
// And its brakes deliver at least this share of the deceleration its data asks for.
constexpr float kBrakeShare = 0.8f;

// Drives real vehicles through the physics by holding keys, letting simulated time pass and
// reading the controller's state. A key stays down until it is released, so many checks rest on a
// key pressed much earlier, and loops over several vehicles release keys and destroy the vehicle
// before the next one. RunUntil gives the time taken, or a negative number when the limit passes
// first, hence the comparisons with 0. speed() is in km/h, while body velocities are in metres per
// second.
class Driving : public VehicleWorld {
 protected:
  // Full throttle until the vehicle has held its top speed for a while; false when it never got there.
  bool FlatOut(VehicleController* v) {
    // The key is still down on return, so the vehicle keeps its speed for the caller, who has to
    // release it.
    Key(KeyCode::UpArrow, true);
    const bool reached = RunUntil([&] { return v->speed() >= v->model.topSpeed * 0.97f; }, 90) >= 0;
    // Runs in either case, so a vehicle that missed the threshold also gets these seconds.
    Seconds(3);
    return reached;
  }
  // How far the front-left wheel model is turned from the body's heading, in degrees.
  static float WheelAngle(const VehicleController* v) {
    const Vector3 wheel = v->transform()->Find("Wheel FL")->up();  // a wheel model's axis is its local y
    // The axis stands at 90° to the heading when the wheel points straight ahead, which gives 0.
    // With the wheel turned 30° to the right the angle is 60° and the result 30.
    return 90.0f - engine::Vec3::Angle(wheel, v->transform()->forward());
  }
  static float Heading(const VehicleController* v) {
    const Vector3 f = v->transform()->forward();
    // 0 along +z and 90 along +x. The value jumps from 180 to -180, so two headings are compared
    // through DeltaAngle and not by subtraction.
    return std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
  }
};

TEST_F(Driving, EveryVehicleAcceleratesToItsTopSpeedAndBrakesToAStop) {
  Settings::Instance().autoReverse = false;  // a held brake must not back the vehicle away afterwards
  for (const vehicle::VehicleModel& model : catalog.vehicles()) {
    SCOPED_TRACE(model.name);
    // Starts far back along z, as the run to top speed and the braking after it cover a long
    // stretch.
    VehicleController* v = Spawn(model, {0, 0, -1000});
    Key(KeyCode::UpArrow, true);
    const double toSixty = RunUntil([&] { return v->speed() >= 60; }, kZeroToSixty);
    EXPECT_GE(toSixty, 0) << "0-60 km/h took longer than " << kZeroToSixty << " s";
    EXPECT_GE(RunUntil([&] { return v->speed() >= model.topSpeed * 0.9f; }, 60), 0);
    // The last tenth of the speed comes slowly, so the vehicle gets time to settle before it is
    // measured.
    Seconds(10);
    EXPECT_NEAR(v->speed(), model.topSpeed, model.topSpeed * 0.1f);
    EXPECT_EQ(v->currentGear(), v->drivetrain().gears() - 1) << "the automatic gearbox is in top gear";

    Key(KeyCode::UpArrow, false);
    Key(KeyCode::DownArrow, true);
    const Vector3 from = v->transform()->position();
    // In metres per second, for the braking distance below.
    const float speed = v->speed() / 3.6f;
    EXPECT_GE(RunUntil([&] { return v->speed() < 0.5f; }, 30), 0);
    const Vector3 to = v->transform()->position();
    // Stopping from speed v at deceleration a takes v² / (2a). With a brake of 6 and 90 km/h,
    // which is 25 m/s, the limit is 625 / (2 * 0.8 * 6), about 65 m.
    EXPECT_LE(Distance(from, to), speed * speed / (2 * kBrakeShare * model.handling.brake));
    EXPECT_LT(std::fabs(to.x - from.x), 1.0f) << "it brakes in a straight line";
    Key(KeyCode::DownArrow, false);
    engine::Object::Destroy(v->gameObject());
    // Lets a frame pass so that the destroyed vehicle is gone before the next one spawns.
    Frames(1);
  }
}

TEST_F(Driving, VehiclesAtRestStayStill) {
  for (const vehicle::VehicleModel& model : catalog.vehicles()) {
    SCOPED_TRACE(model.name);
    VehicleController* v = Spawn(model);
    // The springs settle first; the movement of settling must not count as creeping.
    Seconds(2);
    const Vector3 position = v->transform()->position();
    const engine::Quaternion rotation = v->transform()->rotation();
    float fastest = 0;
    // The speed is sampled at each frame, so a twitch that ends where it began is caught too,
    // which comparing the two positions would miss.
    for (int i = 0; i < 300; ++i) {
      Frames(1);
      fastest = std::max(fastest, v->speed());
    }
    EXPECT_LT(Distance(position, v->transform()->position()), 1e-3f);
    EXPECT_LT(engine::Quat::Angle(rotation, v->transform()->rotation()), 0.01f);
    EXPECT_LT(fastest, 0.01f);
    EXPECT_NEAR(position.y, 0, 0.02f) << "the springs carry it with its origin on the ground";
    EXPECT_EQ(v->groundedWheels(), VehicleController::kWheels);
    // A wheel that touches the road at height 0 has its centre one radius above it.
    EXPECT_NEAR(v->transform()->Find("Wheel FL")->position().y, model.body.wheelRadius, 0.02f) << "wheel models on the road";
    engine::Object::Destroy(v->gameObject());
    Frames(1);
  }
}

TEST_F(Driving, FullLockAtTopSpeedDoesNotTipAVehicleOver) {
  for (const vehicle::VehicleModel& model : catalog.vehicles()) {
    SCOPED_TRACE(model.name);
    VehicleController* v = Spawn(model);
    Key(KeyCode::RightArrow, true);
    Seconds(1);
    EXPECT_NEAR(WheelAngle(v), model.handling.steerAngle, 1.0f) << "full lock at a standstill";
    // The steering returns to the middle before the run, so the vehicle gathers speed in a
    // straight line.
    Key(KeyCode::RightArrow, false);
    Seconds(1);
    // The checks below mean something only at top speed, so the test ends if the vehicle never got
    // there.
    ASSERT_TRUE(FlatOut(v));
    const float heading = Heading(v);
    Key(KeyCode::RightArrow, true);
    float lowestUp = 1;
    for (int i = 0; i < 300; ++i) {
      Frames(1);
      // The y part of the up vector is the cosine of the lean: 1 is upright, and the limit of 0.95
      // is about 18°. Keeping the lowest value catches a lean the vehicle recovers from.
      lowestUp = std::min(lowestUp, v->transform()->up().y);
    }
    EXPECT_GT(lowestUp, 0.95f);
    EXPECT_LT(WheelAngle(v), model.handling.steerAngle / 2) << "the lock narrows at speed";
    EXPECT_EQ(v->groundedWheels(), VehicleController::kWheels);
    EXPECT_GT(engine::Mathf::DeltaAngle(heading, Heading(v)), 10.0f) << "it turned right";
    Key(KeyCode::RightArrow, false);
    // FlatOut left the gas down; without this the next vehicle would start its standstill check
    // under power.
    Key(KeyCode::UpArrow, false);
    engine::Object::Destroy(v->gameObject());
    Frames(1);
  }
}

TEST_F(Driving, AThreeWheelerRidesOnOneFrontWheelOnItsCentreLine) {
  VehicleController* v = Spawn(Model("Tuk-Tuk Medic"));
  ASSERT_EQ(v->model.body.frontWheels, 1);
  const float halfTyre = 0.5f * v->model.body.wheelWidth();
  // In the vehicle's own space x is the distance from its centre line, negative to the left,
  // wherever the vehicle stands.
  const Vector3 left = v->transform()->InverseTransformPoint(v->transform()->Find("Wheel FL")->position());
  const Vector3 right = v->transform()->InverseTransformPoint(v->transform()->Find("Wheel FR")->position());
  EXPECT_NEAR(left.x, -halfTyre, 0.01f) << "the two halves of one tyre, side by side";
  EXPECT_NEAR(right.x, halfTyre, 0.01f);
  const Vector3 rear = v->transform()->InverseTransformPoint(v->transform()->Find("Wheel RR")->position());
  // The rear axle keeps the full track: with a track of 1.9 m the right wheel sits 0.95 m out.
  EXPECT_NEAR(rear.x, 0.5f * v->model.body.track, 0.01f);
  // The controller still counts its full set of wheels, with both halves of the front tyre on the
  // ground.
  EXPECT_EQ(v->groundedWheels(), VehicleController::kWheels);
}

TEST_F(Driving, KilledEngineGivesNoDriveUntilStartedAgain) {
  VehicleController* v = Spawn(Model("City Ambulance"));
  engine::AudioSource* sound = v->engineSound.get();
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->isPlaying());
  v->KillEngine();
  EXPECT_FALSE(sound->isPlaying());
  const Vector3 start = v->transform()->position();
  // Held to the end of the test, so after the restart it is StartEngine alone that gets the
  // vehicle moving.
  Key(KeyCode::UpArrow, true);
  Seconds(3);
  EXPECT_LT(Distance(start, v->transform()->position()), 0.05f);
  EXPECT_EQ(v->engineRPM(), 0);
  EXPECT_FALSE(v->engineRunning());

  v->StartEngine();
  EXPECT_TRUE(sound->isPlaying());
  Seconds(3);
  EXPECT_GT(v->speed(), 20);
  EXPECT_GT(sound->pitch, v->idlePitch) << "the engine note rises with the revs";
}

TEST_F(Driving, KinematicBodyFreezesTheVehicleAndReleasingItLetsItDriveOn) {
  VehicleController* v = Spawn(Model("Fire Engine"));
  Key(KeyCode::UpArrow, true);
  ASSERT_GE(RunUntil([&] { return v->speed() >= 40; }, 20), 0);
  v->Rigid()->SetIsKinematic(true);
  // The freeze gets one frame to take effect before the position is recorded.
  Frames(1);
  const Vector3 frozen = v->transform()->position();
  Seconds(2);
  // Compared exactly, with no tolerance: a kinematic body may not creep at all.
  EXPECT_EQ(v->transform()->position(), frozen);
  EXPECT_EQ(v->speed(), 0);

  // The gas has been down all along, so the vehicle must pull away without a new key press, and
  // without a jolt that tips it.
  v->Rigid()->SetIsKinematic(false);
  Seconds(3);
  EXPECT_GT(v->speed(), 10);
  EXPECT_GT(v->transform()->up().y, 0.99f);
  EXPECT_EQ(v->groundedWheels(), VehicleController::kWheels);
}

TEST_F(Driving, SemiAutomaticGearboxShiftsOnlyWhenTold) {
  VehicleController* v = Spawn(Model("City Ambulance"));
  v->semiAutomaticGear = true;
  Key(KeyCode::UpArrow, true);
  Seconds(12);
  EXPECT_EQ(v->currentGear(), 0);
  // The speed at which first gear, index 0, reaches maxRpm, converted to km/h. After twelve
  // seconds of full gas the vehicle must sit between 5 below and 1 above it.
  const float firstGearTop = v->drivetrain().Speed(v->model.maxRpm, 0) * 3.6f;
  EXPECT_LE(v->speed(), firstGearTop + 1) << "first gear tops out at the limiter";
  EXPECT_GT(v->speed(), firstGearTop - 5);

  Key(KeyCode::LeftShift, true);  // the desktop's shift-up key
  // The key is down for two frames, yet the gear goes up by just one: a shift belongs to the
  // press, not to each frame it is held.
  Frames(2);
  Key(KeyCode::LeftShift, false);
  EXPECT_EQ(v->currentGear(), 1);
  Seconds(5);
  EXPECT_GT(v->speed(), firstGearTop + 10);

  // The gas is still down, so the gearbox has a reason to shift up by itself once it may.
  v->semiAutomaticGear = false;
  Seconds(10);
  EXPECT_GT(v->currentGear(), 1) << "back to automatic shifting";
}

TEST_F(Driving, NeutralDisconnectsTheEngine) {
  VehicleController* v = Spawn(Model("Paramedic Van"));
  v->NGear = true;
  const Vector3 start = v->transform()->position();
  Key(KeyCode::UpArrow, true);
  Seconds(3);
  EXPECT_LT(Distance(start, v->transform()->position()), 0.05f);
  // The gas goes to the engine alone: the revs climb beyond nine tenths of maxRpm while the
  // vehicle stays within 5 cm.
  EXPECT_GT(v->engineRPM(), 0.9f * v->model.maxRpm) << "the engine revs freely";
  v->NGear = false;
  Seconds(3);
  EXPECT_GT(v->speed(), 20);
}

TEST_F(Driving, ReverseComesFromTheBrakeOrFromTheGearSelector) {
  for (const bool autoReverse : {true, false}) {
    SCOPED_TRACE(autoReverse ? "automatic reverse" : "manual reverse");
    Settings::Instance().autoReverse = autoReverse;
    VehicleController* v = Spawn(Model("City Ambulance"));
    if (autoReverse) {
      // Braking from speed stops the vehicle first; reverse comes only at a standstill.
      Key(KeyCode::UpArrow, true);
      Seconds(4);
      Key(KeyCode::UpArrow, false);
      Key(KeyCode::DownArrow, true);
      // A negative direction means reverse is engaged. The check after it reads the speed at that
      // very moment, so engaging while still rolling fast would fail.
      ASSERT_GE(RunUntil([&] { return v->direction() < 0; }, 10), 0);
      EXPECT_LT(std::fabs(v->forwardSpeed()), 2.0f);
      Seconds(3);
      EXPECT_LT(v->forwardSpeed(), -5);
    } else {
      Key(KeyCode::DownArrow, true);
      Seconds(3);
      // Without automatic reverse the held brake key neither changes the direction nor backs the
      // vehicle away.
      EXPECT_EQ(v->direction(), 1);
      EXPECT_GT(v->forwardSpeed(), -0.5f) << "the brake only holds";
      Key(KeyCode::LeftControl, true);  // shift down from first: reverse
      Frames(2);
      Key(KeyCode::LeftControl, false);
      Key(KeyCode::DownArrow, false);
      // With reverse selected by hand the gas drives backwards, whereas with automatic reverse the
      // brake key does.
      Key(KeyCode::UpArrow, true);
      Seconds(3);
      EXPECT_EQ(v->direction(), -1);
      EXPECT_LT(v->forwardSpeed(), -5);
    }
    Seconds(15);
    // Backward speed is negative, so with a reverseSpeed of 22 the vehicle may not go below -23.
    EXPECT_GE(v->forwardSpeed(), -v->model.reverseSpeed - 1) << "reverse speed is limited";
    // The two branches end with different keys held, so both are released.
    Key(KeyCode::DownArrow, false);
    Key(KeyCode::UpArrow, false);
    engine::Object::Destroy(v->gameObject());
    Frames(1);
  }
  // Rolling backwards in a forward gear, the brake stops the vehicle before reverse engages.
  Settings::Instance().autoReverse = true;
  {
    VehicleController* v = Spawn(Model("City Ambulance"));
    // Sets the body rolling backwards at 8 m/s, about 29 km/h, while the gearbox is still in a
    // forward gear.
    v->Rigid()->SetVelocity(v->transform()->forward() * -8.0f);
    Key(KeyCode::DownArrow, true);
    ASSERT_GE(RunUntil([&] { return v->direction() < 0; }, 10), 0);
    EXPECT_LT(std::fabs(v->forwardSpeed()), 2.0f);
    Key(KeyCode::DownArrow, false);
    engine::Object::Destroy(v->gameObject());
    Frames(1);
  }
  // With automatic reverse, the gas takes the stopped vehicle forward again.
  Settings::Instance().autoReverse = true;
  VehicleController* v = Spawn(Model("City Ambulance"));
  Key(KeyCode::DownArrow, true);
  // Long enough for the standing vehicle to engage reverse and begin to roll back.
  Seconds(2);
  Key(KeyCode::DownArrow, false);
  Key(KeyCode::UpArrow, true);  // first it brakes the backward roll, then drives forwards
  Seconds(6);
  EXPECT_EQ(v->direction(), 1);
  EXPECT_GT(v->forwardSpeed(), 10);
}

TEST_F(Driving, HandbrakeStopsTheVehicle) {
  VehicleController* v = Spawn(Model("Rapid Responder"));
  Key(KeyCode::UpArrow, true);
  ASSERT_GE(RunUntil([&] { return v->speed() >= 60; }, 10), 0);
  Key(KeyCode::UpArrow, false);
  Key(KeyCode::Space, true);
  // Gas and brake are both released, so the handbrake has eight seconds to do the stopping.
  EXPECT_GE(RunUntil([&] { return v->speed() < 0.5f; }, 8), 0);
  EXPECT_GT(v->transform()->up().y, 0.99f);
}

TEST_F(Driving, WheelsRideOnTheRoadNotOnTriggersOrTheVehiclesOwnColliders) {
  // A trigger slab lying on the road, and side skirts on the vehicle reaching under the wheel mounts.
  engine::GameObject* zone = engine::GameObject::Create("Checkpoint");
  zone->transform()->SetPosition({0, 0.15f, 0});
  auto* slab = zone->AddComponent<engine::BoxCollider>();
  // Centred at 0.15 and 0.2 high, the slab fills the space from 0.05 to 0.25 above the road.
  // Wheels that took it for ground would hold the vehicle visibly too high.
  slab->SetSize({20, 0.2f, 40});
  slab->SetIsTrigger(true);
  const vehicle::VehicleModel& model = Model("City Ambulance");
  VehicleController* v = vehicle::VehicleFactory::Build(model, {0, 0.2f, 0});
  for (float side : {-0.5f, 0.5f}) {
    engine::GameObject* skirt = engine::GameObject::Create("Skirt", v->transform());
    auto* box = skirt->AddComponent<engine::BoxCollider>();
    // Half the track to each side puts a skirt in line with the wheels, and its length covers
    // front and rear. With a wheel radius of 0.5 its centre is at 0.45, between the wheel mounts
    // and the road.
    box->SetCenter({side * model.body.track, model.body.wheelRadius * 0.9f, 0});
    box->SetSize({0.3f, 0.1f, model.body.size.z});
  }
  Seconds(2);
  EXPECT_NEAR(v->transform()->position().y, 0, 0.02f);
  EXPECT_EQ(v->groundedWheels(), VehicleController::kWheels);
  Key(KeyCode::UpArrow, true);
  Seconds(2);
  EXPECT_GT(v->speed(), 20);
  // The tolerance is wider than at rest, as the body moves on its springs while it accelerates.
  EXPECT_NEAR(v->transform()->position().y, 0, 0.05f);
}

TEST_F(Driving, StoppedVehicleIsHeldOnTheFlatAndOnASlope) {
  {
    // Rolling at walking pace without gas, it stops at once.
    VehicleController* v = Spawn(Model("Fire Engine"), {50, 0, 0});
    v->Rigid()->SetVelocity(v->transform()->forward() * 0.4f);
    const Vector3 rolling = v->transform()->position();
    Seconds(1);
    // At 0.4 m/s a freely rolling vehicle would cover 0.4 m in this second, eight times what is
    // allowed.
    EXPECT_LT(Distance(rolling, v->transform()->position()), 0.05f);
    EXPECT_LT(v->speed(), 0.05f);
  }
  const engine::Quaternion incline = engine::Quat::Euler(-10, 0, 0);  // rising towards +z
  const Vector3 place{0, 20, 500};
  engine::GameObject* slope = engine::GameObject::Create("Slope");
  // A box is centred on its position, so it is moved half its thickness down along its own tilted
  // axis. Its upper face then passes through place, where the vehicle is put.
  slope->transform()->SetPositionAndRotation(place + incline * Vector3{0, -0.5f, 0}, incline);
  slope->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 100});
  VehicleController* v = vehicle::VehicleFactory::Build(Model("Fire Engine"), place, incline);
  Seconds(2);
  // Taken after two seconds of settling; the five seconds that follow would reveal a slow slide
  // downhill.
  const Vector3 rest = v->transform()->position();
  Seconds(5);
  EXPECT_LT(Distance(rest, v->transform()->position()), 0.05f);
  EXPECT_EQ(v->groundedWheels(), VehicleController::kWheels);
}

TEST_F(Driving, ControlOffOrControllerDisabledStopsDrivingButTheWheelsStillCarry) {
  VehicleController* v = vehicle::VehicleFactory::Build(Model("Fire Engine"), {0, 0.3f, 0});
  // Switched off before the first frame, so the vehicle drops from 0.3 m onto its wheels without
  // the controller ever having been active in a frame.
  v->SetEnabled(false);
  Key(KeyCode::UpArrow, true);
  Seconds(3);
  EXPECT_NEAR(v->transform()->position().y, 0, 0.02f) << "a disabled controller's wheels hold the vehicle up";
  EXPECT_LT(Distance(v->transform()->position(), {0, 0, 0}), 0.05f);
  // The gas was pressed while the controller was off and is still down; it counts from here on.
  v->SetEnabled(true);
  Seconds(2);
  EXPECT_GT(v->speed(), 10);

  // The gas stays down here as well, so the loss of speed shows that the key no longer reaches the
  // vehicle.
  v->canControl = false;
  const float coasting = v->speed();
  Seconds(3);
  EXPECT_LT(v->speed(), coasting - 3) << "without control it coasts to a stop";
  Seconds(20);
  EXPECT_LT(v->speed(), 0.1f);
}

TEST_F(Driving, PlayerDrivesTheActiveVehicleOnly) {
  VehicleController* first = Spawn(Model("Fire Engine"), {-10, 0, 0});
  EXPECT_EQ(VehicleController::current.get(), first);
  VehicleController* second = Spawn(Model("City Ambulance"), {10, 0, 0});
  EXPECT_EQ(VehicleController::current.get(), second) << "the current vehicle is the one created last";
  EXPECT_EQ(VehicleSystem::ActivePlayer(), second);

  Key(KeyCode::UpArrow, true);
  Seconds(2);
  EXPECT_GT(second->speed(), 10);
  EXPECT_LT(first->speed(), 0.1f);

  // The key is not touched: the same held gas now moves the first vehicle, because input goes to
  // whichever one is active.
  VehicleSystem::SetActivePlayer(first);
  Seconds(2);
  EXPECT_EQ(VehicleSystem::ActivePlayer(), first);
  EXPECT_GT(first->speed(), 10);

  first->externalController = true;  // an AI's vehicle is never the player's
  EXPECT_EQ(VehicleSystem::ActivePlayer(), second);
  // The first vehicle is under external control and the second is now inactive, which leaves none
  // for the player.
  second->gameObject()->SetActive(false);
  EXPECT_EQ(VehicleSystem::ActivePlayer(), nullptr);
  second->gameObject()->SetActive(true);
  EXPECT_EQ(VehicleSystem::ActivePlayer(), second) << "enabled again, it is the most recent";

  engine::Object::Destroy(second->gameObject());
  Frames(1);
  // The first vehicle still exists but is under external control, so it does not take the place of
  // the destroyed one.
  EXPECT_FALSE(VehicleController::current);
}

TEST_F(Driving, CopiedVehicleHasItsOwnWheelsSoundAndState) {
  VehicleController* original = Spawn(Model("City Ambulance"));
  // Puts the original in a state the copy must not share: its engine is off, while the copy's has
  // to run.
  original->KillEngine();
  VehicleController* copy =
      engine::Object::Instantiate(original, Vector3{20, 0, 0}, engine::Quat::Identity());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(VehicleController::current.get(), copy);
  EXPECT_TRUE(copy->engineRunning()) << "state is not copied";
  // References inside the copy must lead to its own children. If they still led to the original's,
  // the copy would play the sound and turn the wheels of another vehicle.
  EXPECT_TRUE(copy->engineSound->transform()->IsChildOf(copy->transform()));
  EXPECT_TRUE(copy->wheelModels[0]->IsChildOf(copy->transform()));
  Seconds(1);
  Key(KeyCode::UpArrow, true);
  Seconds(2);
  EXPECT_GT(copy->speed(), 20);
  EXPECT_LT(original->speed(), 0.1f);
  // The copy faces along +z, so its first wheel model belongs half a wheelbase ahead of the
  // origin, even after driving.
  EXPECT_NEAR(copy->wheelModels[0]->position().z, copy->transform()->position().z + copy->model.body.wheelbase / 2, 0.1f);
  EXPECT_NEAR(original->transform()->position().y, 0, 0.02f);
}

TEST_F(Driving, ParticleEffectsFollowTheSetting) {
  VehicleController* v = Spawn(Model("City Ambulance"));
  engine::GameObject* smoke = engine::GameObject::Create("Exhaust", v->transform());
  v->effects.push_back(smoke);
  Settings::Instance().useParticles = false;
  // The controller applies the setting as frames run, so one has to pass after each change before
  // the effect object follows.
  Frames(1);
  EXPECT_FALSE(smoke->activeSelf());
  Settings::Instance().useParticles = true;
  Frames(1);
  EXPECT_TRUE(smoke->activeSelf());
}

}  // namespace
