#pragma once
// The camera rig that follows the player's vehicle, in one of several modes. The cameras that
// stand off the vehicle never go into walls: a sphere swept from the vehicle out to where the camera
// wants to be stops it short of the first static surface in between. The in-cab camera sees the
// road: the vehicle's parts around and above the driver's eyes are hidden while it is in use.
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "platform/physics/RaycastHit.h"

#include <vector>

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
  /// The camera keeps this far from walls, in metres.
  float wallClearance = 0.3f;

  /// The vehicle followed now, or null.
  VehicleController* Followed() const;
  /// Steps to the next camera mode (after the last comes the first).
  void ChangeCamera();

  /// Takes the camera key.
  void Update() override;
  /// Follows the vehicle after it has moved this frame.
  void LateUpdate() override;
  /// Shows the parts the in-cab view hid.
  void OnDisable() override;

 private:
  void Place(const VehicleController& v, bool snap);
  // The point on the way from pivot to wanted where a sphere of wallClearance first meets a static
  // surface (wanted itself when nothing is in between); the vehicle's own body is seen through.
  engine::Vector3 Unblocked(const VehicleController& v, const engine::Vector3& pivot, const engine::Vector3& wanted);
  void HideCab(const VehicleController& v, const engine::Vector3& eye);
  void ShowCab();

  engine::Ref<VehicleController> followed_;
  CameraMode placedMode_ = CameraMode::ThirdPerson;
  bool placed_ = false;
  engine::Vector3 fixedPoint_{0, 0, 0};
  float orbit_ = 0;
  std::vector<engine::RaycastHit> hits_;                 // reused by Unblocked
  std::vector<engine::Ref<engine::Renderer>> hidden_;  // parts the in-cab view hid
};

}  // namespace vehicle
