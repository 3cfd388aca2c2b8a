#pragma once
// The game's additions to the vehicle package's controller, as a component beside it on the
// vehicle's object (the package's VehicleController::current is the class-wide current vehicle).
//
// The reset puts a stuck or overturned vehicle back on its wheels: while it is under way a side
// probe looks 5 units to the left and right of the vehicle at the end of every physics step, and
// the next reset shifts the vehicle away from the side found blocked.
//
// Respawn markers (triggers tagged "Reset") and fail zones (triggers tagged "FailCollider") line a
// course. Passing a marker hides it (its parent object) and makes it the respawn point; entering a
// fail zone sends the vehicle back to the respawn point, standing still, until the fourth visit,
// which loses the level. The respawn point starts as the one the scene gives (the level's start);
// with none at all the vehicle goes back to where it stood when it first drove. The fall guard's
// respawn pose, when the vehicle has one, follows the respawn point.
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

/// The vehicle's reset, respawn points and fail zones.
class VehicleAdditions : public engine::MonoBehaviour {
 public:
  /// Fail-zone visits sent back to the respawn point; the next one loses the level.
  static constexpr int kFailVisits = 3;

  /// A reset is in progress (a 0.05 s window).
  bool InReset = false;
  /// An obstacle was found within 5 units to the left during the reset window.
  bool isLeft = false;
  /// An obstacle was found within 5 units to the right during the reset window.
  bool isRight = false;
  /// Fail zones entered so far.
  int count_fail = 0;
  /// The respawn point: the scene's at first, then the last respawn marker passed.
  engine::Ref<engine::Transform> ResetTransform;

  /// Below 5 km/h and not kinematic: turns the vehicle upright (heading kept), lifts it 3 units and
  /// shifts it 3 units along world x (positive only when just the left side was found blocked),
  /// holding it still for 0.05 s.
  void ResetCar2();
  /// Ends the reset window: the body moves under physics again.
  void Free();
  /// Puts the vehicle at the respawn point, at rest, held still for 0.05 s.
  void ResetPlayerPosition();
  /// Ends the hold after a respawn: the body moves under physics again.
  void Check();

  /// Starts probing at the end of each physics step.
  void OnEnable() override;
  /// Stops probing.
  void OnDisable() override;
  /// First frame: notes where the vehicle starts, and points the fall guard at the respawn point.
  void Start() override;
  /// A respawn marker is passed, or a fail zone entered.
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  void SideProbe();
  void PassMarker(engine::Transform* marker);
  void EnterFailZone();
  void FollowRespawnPoint();
  engine::Routine HideMarker(engine::Ref<engine::Transform> marker);

  int probe_ = 0;                                   // the post-step listener while enabled
  engine::Vector3 startPosition_{0, 0, 0};          // where the vehicle stood at its first frame
  engine::Quaternion startRotation_{1, 0, 0, 0};    // and which way it faced
};
