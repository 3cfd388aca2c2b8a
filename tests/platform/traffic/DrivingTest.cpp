// City traffic on a small grid: lanes kept, no car through another, junctions one car at a time,
// queues behind a standing vehicle, and everyone still driving a minute later.
#include "platform/engine/Random.h"
#include "tests/platform/traffic/TrafficWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using engine::Vector3;
using sirens::testing::TrafficWorld;
using vehicle::Traffic;

// A car's footprint on the ground: its four corners.
std::array<engine::Vector2, 4> Footprint(const Traffic::Car& car) {
  const engine::Transform* t = car.vehicle->transform();
  const Vector3 p = t->position(), f = t->forward() * car.halfLength, r = t->right() * car.halfWidth;
  const auto at = [](const Vector3& v) { return engine::Vector2{v.x, v.z}; };
  return {at(p + f + r), at(p + f - r), at(p - f - r), at(p - f + r)};
}

// True when some corner of the car is inside junction's square (streets of the grid cross at right angles).
bool InJunction(const Traffic::Car& car, const vehicle::RoadNetwork::Junction& junction) {
  for (const engine::Vector2& p : Footprint(car))
    if (std::fabs(p.x - junction.centre.x) < junction.radius && std::fabs(p.y - junction.centre.z) < junction.radius)
      return true;
  return false;
}

// True when two convex footprints overlap (no separating axis among their edges).
bool Overlap(const std::array<engine::Vector2, 4>& a, const std::array<engine::Vector2, 4>& b) {
  for (const auto* shape : {&a, &b})
    for (size_t i = 0; i < 4; ++i) {
      const engine::Vector2 edge = (*shape)[(i + 1) % 4] - (*shape)[i], axis{-edge.y, edge.x};
      float aMin = 1e9f, aMax = -1e9f, bMin = 1e9f, bMax = -1e9f;
      for (const auto& p : a) aMin = std::min(aMin, glm::dot(p, axis)), aMax = std::max(aMax, glm::dot(p, axis));
      for (const auto& p : b) bMin = std::min(bMin, glm::dot(p, axis)), bMax = std::max(bMax, glm::dot(p, axis));
      if (aMax < bMin || bMax < aMin) return false;
    }
  return true;
}

// A car slower than this (km/h) stands.
constexpr float kStandingSpeed = 2;

class TrafficDriving : public TrafficWorld {};

TEST_F(TrafficDriving, CarsKeepTheirLanesNeverTouchAndCrossEachJunctionOneAtATime) {
  MakeTraffic(Grid(2, 50));
  for (const auto& place : Traffic::Scatter(*network, 10, 14, {-500, 0, -500}, 0))
    AddCar(place.lane, place.along, place.lane % 3 ? "Saloon" : "Delivery Van");
  Frames(2);
  ASSERT_EQ(traffic->cars().size(), 10u);
  std::vector<Vector3> start;
  for (const auto& car : traffic->cars()) start.push_back(car.vehicle->transform()->position());
  std::vector<float> driven(start.size(), 0);
  std::vector<Vector3> last = start;

  float worstSide = 0;
  int touches = 0, crowdedJunctions = 0;
  const double seconds = 90;
  RunUntil(
      [&] {
        const auto& cars = traffic->cars();
        for (size_t i = 0; i < cars.size(); ++i) {
          const auto& car = cars[i];
          const Vector3 p = car.vehicle->transform()->position();
          driven[i] += engine::Vec3::Distance(p, last[i]);
          last[i] = p;
          const float length = network->lanes()[static_cast<size_t>(car.lane)].length;
          if (car.state == Traffic::CarState::Driving && !car.yielding && car.along > 8 && car.along < length - 8)
            worstSide = std::max(worstSide, std::fabs(car.side));
          for (size_t j = i + 1; j < cars.size(); ++j)
            if (Overlap(Footprint(car), Footprint(cars[j]))) ++touches;
        }
        for (const auto& junction : network->junctions()) {
          int inside = 0;
          for (const auto& car : cars) inside += InJunction(car, junction);
          crowdedJunctions += inside > 1;
        }
        return false;
      },
      seconds);
  EXPECT_LT(worstSide, 1.0f) << "metres off the lane's centre line between junctions";
  EXPECT_EQ(touches, 0) << "frames in which two cars touched";
  EXPECT_EQ(crowdedJunctions, 0) << "frames with two cars in one junction";
  EXPECT_EQ(traffic->respawns(), 0) << "no car got stuck";
  for (size_t i = 0; i < driven.size(); ++i) EXPECT_GT(driven[i], 200.0f) << "car " << i << " kept driving";
}

TEST_F(TrafficDriving, CarsStopInTurnBehindAStandingVehicleAndDriveOnWhenItGoes) {
  // One long street; a parked van (no traffic car: nobody drives it) stands in the eastbound lane.
  vehicle::StreetLayout street;
  street.Add({0, 0, 0}, {400, 0, 0}, 10);
  MakeTraffic(street);
  const int east = LaneBetween({0, 0, 0}, {400, 0, 0});
  ASSERT_GE(east, 0);
  const vehicle::VehicleModel* van = table.cars().Find("Delivery Van");
  vehicle::VehicleController* parked =
      vehicle::VehicleFactory::Build(*van, network->PointAt(east, 200), engine::Quat::LookRotation({1, 0, 0}));
  AddCar(east, 60);
  AddCar(east, 20, "Hatchback");
  Frames(2);
  const auto& cars = traffic->cars();
  ASSERT_EQ(cars.size(), 2u);
  // Both stop: the first behind the van, the second behind the first, each at the set gap.
  ASSERT_GE(RunUntil([&] { return cars[0].vehicle->speed() < 0.5f && cars[1].vehicle->speed() < 0.5f &&
                                  cars[0].along > 150; },
                     60),
            0);
  Seconds(1);
  const float gap = traffic->settings.minGap;
  float side = 0;
  const float front = network->Along(east, parked->transform()->position(), side) - van->body.size.z * 0.5f;
  EXPECT_NEAR(front - (cars[0].along + cars[0].halfLength), gap, 1.0f) << "the first car's gap to the van";
  EXPECT_NEAR((cars[0].along - cars[0].halfLength) - (cars[1].along + cars[1].halfLength), gap, 1.0f)
      << "the second car's gap to the first";

  // The van drives off (taken away); the queue follows.
  parked->gameObject()->SetActive(false);
  EXPECT_GE(RunUntil([&] { return cars[1].vehicle->speed() > 20; }, 15), 0);
}

TEST_F(TrafficDriving, CarsAtAJunctionCrossOneAtATimeInTheOrderTheyAskedAndTheOthersWaitExcused) {
  // A crossing of two streets; cars stand before it in the west and in the south, both near enough
  // to ask for the turn at once (the western one, found first, gets it), a third car behind the
  // southern one.
  vehicle::StreetLayout cross;
  cross.Add({-150, 0, 0}, {150, 0, 0}, 10);
  cross.Add({0, 0, -150}, {0, 0, 150}, 10);
  MakeTraffic(cross);
  const int east = LaneBetween({-150, 0, 0}, {0, 0, 0}), north = LaneBetween({0, 0, -150}, {0, 0, 0});
  ASSERT_GE(east, 0);
  ASSERT_GE(north, 0);
  const float length = network->lanes()[static_cast<size_t>(east)].length;
  AddCar(east, length - 15);
  AddCar(north, length - 10);
  AddCar(north, length - 22, "Hatchback");
  Frames(2);
  const auto& cars = traffic->cars();
  ASSERT_EQ(cars.size(), 3u);
  const auto& junction = network->junctions()[static_cast<size_t>(network->lanes()[static_cast<size_t>(east)].to)];
  const auto inside = [&](size_t i) { return InJunction(cars[i], junction); };

  std::vector<size_t> order;  // the cars in the order they first came into the junction
  bool together = false, waited = false, queued = false;
  RunUntil(
      [&] {
        for (size_t i = 0; i < cars.size(); ++i)
          if (inside(i) && std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
        together = together || (inside(0) && inside(1)) || (inside(0) && inside(2)) || (inside(1) && inside(2));
        waited = waited || (cars[1].vehicle->speed() < kStandingSpeed && cars[1].excused && cars[0].holds >= 0);
        queued = queued || (cars[2].vehicle->speed() < kStandingSpeed && cars[2].excused && cars[2].leader == 1);
        return order.size() == 3 && !inside(2);
      },
      40);
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order, (std::vector<size_t>{0, 1, 2}));
  EXPECT_FALSE(together) << "two cars in the junction at once";
  EXPECT_TRUE(waited) << "the southern car stood excused while the western one held the turn";
  EXPECT_TRUE(queued) << "the car queued behind it stood excused too";
  EXPECT_EQ(traffic->respawns(), 0);
}

}  // namespace
