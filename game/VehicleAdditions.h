#pragma once
// The game's additions to the vehicle package's controller, as a component beside it on the
// vehicle's object: the reset that puts a stuck or overturned vehicle back on its wheels. While a
// reset is under way a side probe looks 5 units to the left and right of the vehicle at the end of
// every physics step; the next reset shifts the vehicle away from the side found blocked.
#include "platform/engine/MonoBehaviour.h"

/// The vehicle's reset, used by the level's reset button.
class VehicleAdditions : public engine::MonoBehaviour {
 public:
  /// A reset is in progress (a 0.05 s window).
  bool InReset = false;
  /// An obstacle was found within 5 units to the left during the reset window.
  bool isLeft = false;
  /// An obstacle was found within 5 units to the right during the reset window.
  bool isRight = false;

  /// Below 5 km/h and not kinematic: turns the vehicle upright (heading kept), lifts it 3 units and
  /// shifts it 3 units along world x (positive only when just the left side was found blocked),
  /// holding it still for 0.05 s.
  void ResetCar2();
  /// Ends the reset window: the body moves under physics again.
  void Free();

  /// Starts probing at the end of each physics step.
  void OnEnable() override;
  /// Stops probing.
  void OnDisable() override;

 private:
  void SideProbe();

  int probe_ = 0;  // the post-step listener while enabled
};
