#pragma once
// A place where a passenger boards a vehicle, for the passenger tests: walkable ground, "Player"
// holding the named vehicle (dressed and fitted with its boarding points), the camera rig
// "DRAVOCamera", the background music "GamePlayBG-1", the drop point "GetOff" and a passenger.
#include "game/Passenger.h"
#include "platform/engine/Math.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/support/EngineFixture.h"

#include <functional>

namespace game_test {

/// The engine fixture with a boarding scene.
class BoardingScene : public sirens::testing::EngineFixture {
 protected:
  /// Builds the scene with vehicleName at the origin facing +z and the passenger standing at
  /// "EnterR" + offset; more adds to the scene. Runs the frames that wake it and the passenger's Check.
  void Build(const char* vehicleName, engine::Vector3 offset, const std::function<void()>& more = {});
  /// Steps frames until done() holds or seconds pass; false when it never held.
  bool RunUntil(const std::function<bool()>& done, double seconds);
  /// Runs frames until seconds after the game time since.
  void RunTo(double since, double seconds);
  /// The scene object's transform named name (the test fails when there is none).
  static engine::Transform* Named(const char* name);
  /// The right door's "OpenDoor" value.
  int RightDoor() const;
  /// The passenger's "PassengerState" value.
  int State() const;

  Passenger* passenger = nullptr;
  vehicle::VehicleController* vehicle = nullptr;
  engine::Transform* enter = nullptr;
};

}  // namespace game_test
