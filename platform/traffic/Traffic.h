#pragma once
// City traffic: the cars under one scene object drive a road network on their AI drivers. Each
// keeps to its lane, keeps its distance from any vehicle ahead and stops behind it, takes its turn
// at junctions (one car in a junction at a time, in the order they came up to it), pulls over to
// the kerb and stops while a sounding siren comes up behind it or is near, and drives on after. A
// car that stands for no reason for a few seconds (blocked, wedged, on its roof) is taken away and
// put back on an open lane out of the player's sight. The work is a row of flat passes over the
// cars in each physics step, on buffers sized once, so a step allocates nothing.
//
// Deactivating the object stops and hides everything: the cars are its children.
#include "platform/engine/Math.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/traffic/RoadNetwork.h"
#include "platform/traffic/TrafficSettings.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/VehicleController.h"

#include <memory>
#include <vector>

namespace vehicle {

/// Drives every VehicleController under its object (an AIDriver is added where one is missing).
/// A car starts on the lane nearest to where it stands, going that lane's way; a car standing on
/// no lane is put on one out of sight.
class Traffic : public engine::MonoBehaviour {
 public:
  /// What a car is doing.
  enum class CarState {
    Driving,   ///< on its lane
    Crossing,  ///< in the junction at its lane's end, on the way into the next lane
    Away,      ///< taken off the road (its object inactive) until it can be put back out of sight
  };

  /// One car and what the traffic knows of it.
  struct Car {
    /// The car's vehicle and driver.
    engine::Ref<VehicleController> vehicle;
    engine::Ref<AIDriver> driver;
    /// Half its body's length and width, in metres.
    float halfLength = 2, halfWidth = 1;
    /// What it is doing.
    CarState state = CarState::Away;
    /// The lane it drives (or has just left, while crossing) and the lane it takes next (-1: none).
    int lane = -1, next = -1;
    /// Metres along its lane and to the right of the lane's centre line, as of the last step.
    float along = 0, side = 0;
    /// Metres to the nearest vehicle ahead in its way (infinite: none within the look-ahead).
    float gap = engine::Mathf::Infinity;
    /// The index of that vehicle in cars() when it is a car of this traffic, else -1.
    int leader = -1;
    /// The junction whose turn it holds, or -1.
    int holds = -1;
    /// Game time at which it asked for its turn at the coming junction (-1: not asking).
    double asked = -1;
    /// True while it pulls over for a siren or waits at the kerb.
    bool yielding = false;
    /// True while it stands for a good reason (a siren, a turn someone else has, a queue).
    bool excused = false;
    /// Seconds left at the kerb once no siren is heard any more.
    float yieldLeft = 0;
    /// Seconds it has stood without a good reason.
    float standing = 0;
  };

  /// Where a car may stand on a lane.
  struct LanePlace {
    int lane;
    float along;
    engine::Vector3 position;
    engine::Quaternion rotation;
  };

  /// The roads driven.
  std::shared_ptr<const RoadNetwork> network;
  /// How the cars drive.
  TrafficSettings settings;

  /// Every car, in the order found under the object.
  const std::vector<Car>& cars() const { return cars_; }
  /// Cars put back on the road after they were taken away, since the start.
  int respawns() const { return respawns_; }
  /// The index in cars() of the car holding junction's turn, or -1.
  int Holder(int junction) const;
  /// Closes the lanes that pass within radius metres of centre (a course a level keeps clear): no
  /// car turns into them, and the cars on them are taken away and put back elsewhere.
  void KeepClear(const engine::Vector3& centre, float radius);
  /// Opens every lane again.
  void ClearKeptAreas();
  /// False for a lane closed by KeepClear.
  bool LaneOpen(int lane) const;

  /// Up to count places on network's open lanes spacing metres apart and at least avoidDistance
  /// from avoid, drawn from the engine's random generator (fewer when the lanes are full).
  static std::vector<LanePlace> Scatter(const RoadNetwork& network, int count, float spacing,
                                        const engine::Vector3& avoid, float avoidDistance);

  /// Finds the cars and puts each on its lane.
  void Start() override;
  /// Watches, decides and steers every car for this physics step.
  void FixedUpdate() override;

 private:
  // Something on the road as one step sees it: traffic cars first (car is its index), then other
  // vehicles and the walkers of the navigation mesh (car -1).
  struct Body {
    engine::Vector3 position, forward;
    float halfLength, halfWidth;
    int car;
  };

  void Gather();
  void Locate(Car& car);
  void FindLeader(size_t i);
  bool WaitsFor(const Car& waiting, const Car& holder) const;
  void TakeTurns();
  void Yield(Car& car, float dt);
  void Excuse();
  void Command(Car& car);
  void WatchStanding(Car& car, float dt);
  void PutBack(Car& car);

  void CloseLanes();
  void Enter(Car& car, int lane, float along);
  void TakeAway(Car& car, const char* why);
  void Release(Car& car);
  int ChooseExit(int lane);
  void BuildPath(Car& car);
  bool RoomOn(int lane, const Car& car) const;
  bool Clear(const engine::Vector3& p, float reach) const;
  bool OutOfSight(const engine::Vector3& p) const;
  float Remaining(const Car& car) const;
  float StopSpeed(float distance) const;

  std::vector<Car> cars_;
  std::vector<int> holders_;        // per junction: the car holding its turn, or -1
  std::vector<int> candidates_;     // per junction: the car to be given the turn in this step; reused
  std::vector<char> closed_;        // per lane: closed by KeepClear
  std::vector<Body> bodies_;        // reused each step
  std::vector<engine::Vector3> sirens_;  // reused each step
  std::vector<int> exits_;          // reused by ChooseExit
  struct Area {
    engine::Vector3 centre;
    float radius;
  };
  std::vector<Area> keptClear_;
  int respawns_ = 0;
};

}  // namespace vehicle
