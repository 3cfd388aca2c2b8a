// The AI driver on a closed loop and on an open path, and switched off and on as a race start does.
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/VehicleSystem.h"
#include "tests/platform/vehicle/VehicleWorld.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
using engine::Vector3;
using sirens::testing::VehicleWorld;
using vehicle::AIDriver;
using vehicle::VehicleController;

// Distance on the ground from p to the polyline through points (closed when loop).
float OffPath(const Vector3& p, const std::vector<Vector3>& points, bool loop) {
  float best = 1e9f;
  const size_t n = points.size();
  // A closed path has one segment more, from the last point back to the first: 8 points give 8
  // segments, or 7 when open. Adding 1 on the left instead of subtracting it from n keeps the
  // unsigned count from wrapping when there are no points.
  for (size_t i = 0; i + (loop ? 0 : 1) < n; ++i) {
    const Vector3 a = points[i], b = points[(i + 1) % n];
    // Heights are dropped from both vectors, so a vehicle riding above the path's points is not
    // counted as off it.
    const Vector3 ab{b.x - a.x, 0, b.z - a.z}, ap{p.x - a.x, 0, p.z - a.z};
    // t is how far along the segment the nearest point lies. From (0, 0, 0) to (0, 0, 75), a
    // vehicle at z = 90 gives 1.2, clamped to 1, so the distance is taken to the end point and not
    // to the line beyond it. Neighbouring points must differ on the ground, or this divides by
    // zero.
    const float t = std::clamp(engine::Vec3::Dot(ap, ab) / engine::Vec3::SqrMagnitude(ab), 0.0f, 1.0f);
    best = std::min(best, engine::Vec3::Magnitude(ap - ab * t));
  }
  return best;
}

class Driver : public VehicleWorld {
 protected:
  // The driver sits on the vehicle's own object. Path and loop are filled in only after
  // AddComponent, so it has to pick them up from its fields as it runs.
  AIDriver* Drive(VehicleController* v, std::vector<Vector3> path, bool loop) {
    auto* ai = v->gameObject()->AddComponent<AIDriver>();
    ai->path = std::move(path);
    ai->loop = loop;
    return ai;
  }
};

TEST_F(Driver, CompletesAClosedLoopInsideItsCorridorSlowingForTheCorners) {
  // A 150 m by 70 m block, driven anticlockwise seen from above, with points along its sides.
  const std::vector<Vector3> loop = {{0, 0, 0},    {0, 0, 75},   {0, 0, 150},  {-35, 0, 150}, {-70, 0, 150},
                                     {-70, 0, 75}, {-70, 0, 0},  {-35, 0, 0}};
  VehicleController* v = Spawn(Model("City Ambulance"));
  AIDriver* ai = Drive(v, loop, true);
  ai->targetSpeed = 70;
  ai->cornerSpeed = 25;
  // Checked before any time has run: adding the driver is enough to take the vehicle away from the
  // player's controls.
  EXPECT_TRUE(v->externalController);
  EXPECT_EQ(vehicle::VehicleSystem::ActivePlayer(), nullptr) << "the AI's vehicle is not the player's";

  // The three turns on the way round. The block's fourth corner, loop[0], is left out because the
  // vehicle starts there from a standstill.
  const Vector3 corners[] = {loop[2], loop[4], loop[6]};
  float worst = 0, fastest = 0;
  float atCorner[3] = {-1, -1, -1};  // fastest speed within 8 m of each corner; -1 while not passed
  // The condition also does the measuring: it is called as the simulation runs and records the
  // extremes until the lap is done. A negative result means that the time ran out.
  const double lap = RunUntil(
      [&] {
        const Vector3 p = v->transform()->position();
        worst = std::max(worst, OffPath(p, loop, true));
        fastest = std::max(fastest, v->speed());
        for (int i = 0; i < 3; ++i)
          if (engine::Vec3::Distance(p, corners[i]) < 8) atCorner[i] = std::max(atCorner[i], v->speed());
        return ai->laps() == 1;
      },
      60);
  EXPECT_GE(lap, 0) << "one lap of 440 m within 60 s";
  EXPECT_LT(worst, 5.0f) << "it keeps within 5 m of the path";
  EXPECT_GT(fastest, 60) << "it cruises near its target speed on the long sides";
  // A corner the vehicle never came within 8 m of still holds -1 and fails the first check,
  // instead of passing as a very slow one.
  for (float speed : atCorner) {
    EXPECT_GE(speed, 0) << "it passes each corner";
    EXPECT_LT(speed, 40) << "and slows down for it";
  }
  // More than 0.99 means leaning less than about 8 degrees, so it did not tip over in the corners.
  EXPECT_GT(v->transform()->up().y, 0.99f);
}

TEST_F(Driver, StopsAtTheEndOfAnOpenPath) {
  const std::vector<Vector3> path = {{0, 0, 40}, {20, 0, 80}, {20, 0, 120}};
  VehicleController* v = Spawn(Model("Paramedic Van"));
  AIDriver* ai = Drive(v, path, false);
  ai->targetSpeed = 50;
  float worst = 0;
  EXPECT_GE(RunUntil(
                [&] {
                  // The path begins 40 m ahead of the vehicle, so the starting point is put in
                  // front of it; otherwise the approach would count as up to 40 m off the path.
                  worst = std::max(worst, OffPath(v->transform()->position(), {{0, 0, 0}, path[0], path[1], path[2]}, false));
                  // Both are asked for, since reaching the end of the path and standing still are
                  // separate things.
                  return ai->finished() && v->speed() < 0.5f;
                },
                40),
            0);
  EXPECT_LT(engine::Vec3::Distance(v->transform()->position(), path.back()), 12.0f);
  EXPECT_LT(worst, 5.0f);
  Seconds(3);
  EXPECT_LT(v->speed(), 0.5f) << "it stays stopped";
  EXPECT_EQ(v->direction(), 1) << "braking to a stop did not select reverse";
}

TEST_F(Driver, DisabledDriverStopsTheVehicleAndEnabledItDrivesOn) {
  VehicleController* v = Spawn(Model("Rescue Pumper"));
  AIDriver* ai = Drive(v, {{0, 0, 300}, {0, 0, 600}}, false);
  // Switched off before any time has run, so the vehicle should never leave the origin.
  ai->SetEnabled(false);  // a race start holds the opponents until GO
  Seconds(3);
  EXPECT_LT(engine::Vec3::Magnitude(v->transform()->position()), 0.05f);
  ai->SetEnabled(true);
  Seconds(5);
  EXPECT_GT(v->speed(), 30);
  // This time it is switched off at speed, so the driver has to bring the vehicle to a stop and
  // not merely let go of it.
  ai->SetEnabled(false);
  EXPECT_GE(RunUntil([&] { return v->speed() < 0.5f; }, 15), 0);
  EXPECT_GT(v->transform()->up().y, 0.99f);
}

TEST_F(Driver, ASpeedLimitCapsTheDriveASideOffsetKeepsItBesideThePathAndALimitOfNoneStopsIt) {
  VehicleController* v = Spawn(Model("City Ambulance"));
  AIDriver* ai = Drive(v, {{0, 0, 0}, {0, 0, 1000}}, false);
  ai->targetSpeed = 80;
  // Well under the target speed of 80, so whichever is lower must decide.
  ai->speedLimit = 30;
  ai->sideOffset = 1.5f;  // to the right of a path running north: east
  Seconds(12);
  EXPECT_NEAR(v->speed(), 30, 2) << "held at the cap";
  EXPECT_NEAR(v->transform()->position().x, 1.5f, 0.3f);
  ai->sideOffset = -1;
  // An infinite limit lifts the cap and the target speed counts again. The offset changes sign in
  // the same step, so the vehicle must cross to the west side while it speeds up.
  ai->speedLimit = engine::Mathf::Infinity;
  Seconds(8);
  EXPECT_GT(v->speed(), 60);
  EXPECT_NEAR(v->transform()->position().x, -1, 0.3f);
  // Zero is a real limit, not a way of saying there is none: the vehicle has to brake and stay
  // put, without slipping into reverse.
  ai->speedLimit = 0;
  EXPECT_GE(RunUntil([&] { return v->speed() < 0.5f; }, 10), 0);
  Seconds(2);
  EXPECT_LT(v->speed(), 0.5f) << "it holds there";
  EXPECT_EQ(v->direction(), 1);
}

TEST_F(Driver, DriverWithoutAVehicleOrPathDoesNothing) {
  auto* lone = engine::GameObject::Create("Lone")->AddComponent<AIDriver>();
  // This driver has a path but no vehicle and must warn. The one added further down has a vehicle
  // but no path and must leave it standing.
  lone->path = {{0, 0, 10}};
  Frames(3);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "AIDriver on 'Lone' has no VehicleController"));
  VehicleController* v = Spawn(Model("Fire Engine"));
  v->gameObject()->AddComponent<AIDriver>();
  Seconds(2);
  EXPECT_LT(v->speed(), 0.1f);
}

}  // namespace
