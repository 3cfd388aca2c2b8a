// Cars pull over to the kerb and stop for a sounding siren behind them or near them, and drive on
// once it has gone quiet; a silent siren, or one well ahead, changes nothing.
#include "platform/audio/AudioClip.h"
#include "platform/vehicle/Siren.h"
#include "tests/platform/traffic/TrafficWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using sirens::testing::TrafficWorld;

class SirenYield : public TrafficWorld {
 protected:
  // One long street with a car cruising east on it, and a siren (switched off) standing by.
  void SetUp() override {
    TrafficWorld::SetUp();
    vehicle::StreetLayout street;
    street.Add({0, 0, 0}, {2000, 0, 0}, 10);
    MakeTraffic(street);
    east = LaneBetween({0, 0, 0}, {2000, 0, 0});
    AddCar(east, 40);
    siren = engine::GameObject::Create("Siren")->AddComponent<vehicle::Siren>();
    siren->clip = engine::AudioClip::Load("siren_fire");
    Seconds(6);  // up to cruising speed
    ASSERT_EQ(traffic->cars().size(), 1u);
  }
  const vehicle::Traffic::Car& car() const { return traffic->cars()[0]; }
  // Puts the siren metres ahead of the car (behind it when negative), at the middle of the street.
  void SirenAt(float metres) {
    const Vector3 p = car().vehicle->transform()->position();
    siren->transform()->SetPosition({p.x + metres, 1.5f, 0});
  }
  // Keeps the siren metres from the car for seconds; the shortest speed seen.
  float Follow(float metres, double seconds) {
    float slowest = 1e9f;
    RunUntil(
        [&] {
          SirenAt(metres);
          slowest = std::min(slowest, car().vehicle->speed());
          return false;
        },
        seconds);
    return slowest;
  }

  int east = -1;
  vehicle::Siren* siren = nullptr;
};

TEST_F(SirenYield, ACarPullsOverAndStopsForASoundingSirenBehindItAndDrivesOnAfter) {
  const float cruising = car().vehicle->speed();
  ASSERT_GT(cruising, 30);
  // A siren comes up behind and keeps 30 m behind it: within a few seconds the car stands at the
  // kerb, and stays there while the siren sounds.
  siren->SetOn(true);
  const double stopped = RunUntil(
      [&] {
        SirenAt(-30);
        return car().vehicle->speed() < 0.5f;
      },
      5);
  EXPECT_GE(stopped, 0) << "stopped within 5 s";
  Seconds(2);
  EXPECT_TRUE(car().yielding);
  EXPECT_GT(car().side, 0.8f) << "metres to the right of the lane's middle, towards the kerb";
  EXPECT_LT(car().vehicle->speed(), 0.5f);
  EXPECT_EQ(traffic->respawns(), 0) << "waiting for a siren is no reason to be taken away";
  Seconds(traffic->settings.stuckSeconds);
  EXPECT_EQ(traffic->respawns(), 0);

  // The siren goes quiet: after the resume delay the car drives on, back in the middle of its lane.
  siren->SetOn(false);
  EXPECT_GE(RunUntil([&] { return car().vehicle->speed() > 20; }, traffic->settings.resumeDelay + 5), 0);
  EXPECT_GE(RunUntil([&] { return std::fabs(car().side) < 0.3f; }, 8), 0);
  EXPECT_FALSE(car().yielding);
}

TEST_F(SirenYield, ASilentSirenOrOneWellAheadChangesNothingAndOneCloseAheadStopsTheCar) {
  SirenAt(-20);
  EXPECT_GT(Follow(-20, 3), 30) << "switched off, it is not heard";
  siren->SetOn(true);
  EXPECT_GT(Follow(35, 4), 30) << "beyond the near range ahead, the car keeps going";
  EXPECT_FALSE(car().yielding);
  SirenAt(10);  // within the near range, ahead
  EXPECT_GE(RunUntil([&] { return car().vehicle->speed() < 0.5f; }, 6), 0);
  EXPECT_TRUE(car().yielding);
}

}  // namespace
