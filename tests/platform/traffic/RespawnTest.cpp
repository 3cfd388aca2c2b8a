// Cars that cannot go on are taken away and put back out of sight; a course kept clear stays
// clear; and the traffic object switched off stops every car where it is.
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "tests/platform/traffic/TrafficWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector3;
using sirens::testing::TrafficWorld;
using vehicle::Traffic;

// Drives traffic into situations where a car must be moved or halted, then checks the log, the
// respawn count and the cars' positions. The tests lay streets, add cars and run two frames or
// more before they read the traffic's car list. RunUntil serves in two ways: with a real condition
// it gives a negative result if time runs out, and with a callback that returns false it samples
// every step for the whole period.
class TrafficRespawn : public TrafficWorld {};

TEST_F(TrafficRespawn, ACarStuckAtAWallIsTakenAwayAndPutBackOutOfTheCamerasSight) {
  // A long street blocked by a wall; a camera stands over the street and watches the wall.
  vehicle::StreetLayout street;
  street.Add({0, 0, 0}, {800, 0, 0}, 10);
  vehicle::TrafficSettings settings;
  // A short limit lets the car be given up well within the 30 s allowed below.
  settings.stuckSeconds = 3;
  MakeTraffic(street, settings);
  const int east = LaneBetween({0, 0, 0}, {800, 0, 0});
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->transform()->SetPosition({300, 1, 0});
  // The box is 12 m across a 10 m street, so neither lane offers a way round it.
  wall->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 12});
  engine::GameObject* eye = engine::GameObject::Create("Camera");
  auto* camera = eye->AddComponent<engine::Camera>();
  eye->transform()->SetPosition({250, 6, 0});
  eye->transform()->SetRotation(engine::Quat::LookRotation({1, -0.1f, 0}));
  AddCar(east, 230);
  Frames(2);
  // This reference is held across the respawn, so the test relies on the car keeping its entry in
  // the list while it is away.
  const Traffic::Car& car = traffic->cars()[0];

  ASSERT_GE(RunUntil([&] { return traffic->respawns() == 1; }, 30), 0);
  EXPECT_TRUE(log.Contains("Traffic: 'Saloon' stood in the way at ("));
  EXPECT_TRUE(log.Contains("Traffic: 'Saloon' put back at ("));
  EXPECT_TRUE(car.vehicle->gameObject()->activeSelf());
  EXPECT_EQ(car.state, Traffic::CarState::Driving);

  // Where it is now the camera cannot see it: far off, or outside its view.
  const Vector3 p = car.vehicle->transform()->position(), look = p - eye->transform()->position();
  const float distance = engine::Vec3::Magnitude(look);
  const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  // Turns the vertical field of view into half the horizontal one. With 60 degrees and a 16:9
  // screen, tan(30) x 1.78 is about 1.03, which gives about 46 degrees to each side.
  const float halfView = std::atan(std::tan(camera->fieldOfView * 0.5f * engine::Mathf::Deg2Rad) * aspect) *
                         engine::Mathf::Rad2Deg;
  EXPECT_GE(distance, settings.spawnDistance);
  // Either condition is enough: beyond the sight distance a car may be put back straight ahead of
  // the camera. The minimum spawn distance above holds in both cases.
  EXPECT_TRUE(distance > settings.sightDistance || engine::Vec3::Angle(eye->transform()->forward(), look) > halfView)
      << "put back at " << p.x << ", " << p.z << " in the camera's view";
  Seconds(3);
  EXPECT_GT(car.vehicle->speed(), 10) << "and drives on from there";
}

TEST_F(TrafficRespawn, NoCarDrivesACourseKeptClearAndOneOnItIsPutBackElsewhere) {
  MakeTraffic(Grid(2, 50));
  const int closed = LaneBetween({50, 0, 50}, {50, 0, 100});
  AddCar(closed, 20);
  for (const auto& place : Traffic::Scatter(*network, 7, 14, {50, 0, 75}, 30)) AddCar(place.lane, place.along);
  const Vector3 centre{50, 0, 75};
  // The lane runs from z = 55 to z = 95, so the car placed 20 m along it stands level with the
  // centre. Both directions lie 2.5 m from the centre, inside the 8 m radius; the lane to the
  // south ends 30 m away and stays open.
  traffic->KeepClear(centre, 8);
  EXPECT_FALSE(traffic->LaneOpen(closed));
  EXPECT_FALSE(traffic->LaneOpen(LaneBetween({50, 0, 100}, {50, 0, 50})));
  EXPECT_TRUE(traffic->LaneOpen(LaneBetween({50, 0, 0}, {50, 0, 50})));
  Frames(2);
  ASSERT_EQ(traffic->cars().size(), 8u);
  EXPECT_TRUE(log.Contains("Traffic: 'Saloon' was on a closed lane at ("));

  float nearest = 1e9f;
  RunUntil(
      [&] {
        // Cars that are away are not on the road, so their positions must not count.
        for (const auto& car : traffic->cars())
          if (car.state != Traffic::CarState::Away)
            nearest = std::min(nearest, engine::Vec3::Distance(car.vehicle->transform()->position(), centre));
        return false;
      },
      60);
  // A car passing on the cross street at z = 50 comes no nearer than about 22 m, so a distance
  // under 15 m means that one entered the closed street.
  EXPECT_GT(nearest, 15.0f) << "metres from the middle of the closed course";
  traffic->ClearKeptAreas();
  EXPECT_TRUE(traffic->LaneOpen(closed));
}

TEST_F(TrafficRespawn, SwitchingTheTrafficObjectOffStopsAndHidesEveryCarAndOnLetsThemGoOn) {
  MakeTraffic(Grid(2, 50));
  for (const auto& place : Traffic::Scatter(*network, 6, 14, {0, 0, 0}, 0)) AddCar(place.lane, place.along);
  // The cars get up to speed first, so the switch is tested on moving traffic.
  Seconds(5);
  const auto& cars = traffic->cars();
  ASSERT_EQ(cars.size(), 6u);
  std::vector<Vector3> before;
  for (const auto& car : cars) before.push_back(car.vehicle->transform()->position());

  traffic->gameObject()->SetActive(false);
  Seconds(10);
  for (size_t i = 0; i < cars.size(); ++i) {
    EXPECT_FALSE(cars[i].vehicle->gameObject()->activeInHierarchy()) << i;
    EXPECT_LT(engine::Vec3::Distance(cars[i].vehicle->transform()->position(), before[i]), 0.01f) << i;
  }
  EXPECT_EQ(vehicle::VehicleSystem::Instance().vehicles().size(), 0u) << "no car is on the road";

  traffic->gameObject()->SetActive(true);
  Seconds(3);
  int moving = 0;
  for (const auto& car : cars) moving += car.vehicle->speed() > 10;
  // Two of the six may be slow, for instance while waiting for their turn at a junction.
  EXPECT_GE(moving, 4);
  EXPECT_EQ(traffic->respawns(), 0) << "the time off counts for nobody as standing";
}

}  // namespace
