#pragma once
// The camera rig that follows the player's vehicle, in one of several modes.
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace vehicle {

class VehicleController;

/// Moves its object (the camera rig) after the vehicle every frame. The C key, or ChangeCamera,
/// steps to the next mode; a mode change places the camera at once, after which it eases.
class VehicleCamera : public engine::MonoBehaviour {
 public:
  /// Where the camera is kept.
  enum class CameraMode {
    ThirdPerson,  ///< behind and above, easing after the vehicle
    FirstPerson,  ///< at the driver's seat, looking ahead
    Top,          ///< high above, looking down
    Fixed,        ///< standing beside the road, watching the vehicle pass; moved on when it is far
    Cinematic,    ///< circling the vehicle slowly
  };
  /// Number of camera modes.
  static constexpr int kModes = 5;

  /// The vehicle followed; when empty, the package's active player vehicle.
  engine::Ref<VehicleController> target;
  /// The current mode.
  CameraMode cameraMode = CameraMode::ThirdPerson;
  /// Third person: distance behind the vehicle.
  float distance = 9;
  /// Third person: height above the vehicle's origin.
  float height = 3.5f;
  /// Third person: how fast the camera closes in on its place, per second.
  float positionDamping = 6;
  /// Top: height above the vehicle.
  float topHeight = 30;
  /// Fixed: the camera is moved on once the vehicle is further than this.
  float fixedDistance = 40;
  /// Cinematic: distance from the vehicle.
  float cinematicDistance = 12;
  /// Cinematic: height above the vehicle.
  float cinematicHeight = 4;
  /// Cinematic: turn rate round the vehicle, degrees per second.
  float cinematicSpeed = 20;

  /// The vehicle followed now, or null.
  VehicleController* Followed() const;
  /// Steps to the next camera mode (after the last comes the first).
  void ChangeCamera();

  /// Takes the camera key.
  void Update() override;
  /// Follows the vehicle after it has moved this frame.
  void LateUpdate() override;

 private:
  void Place(const VehicleController& v, bool snap);

  engine::Ref<VehicleController> followed_;
  CameraMode placedMode_ = CameraMode::ThirdPerson;
  bool placed_ = false;
  engine::Vector3 fixedPoint_{0, 0, 0};
  float orbit_ = 0;
};

}  // namespace vehicle
