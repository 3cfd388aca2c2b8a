#pragma once
// Drives the player's vehicle along the level's route the way a player does. A planning-only AI
// driver on the vehicle (vehicle::AIDriver with takesOver false) says how to steer and how hard to
// work the pedals, forwards or backing into a bay; the autopilot presses the player's keys for it —
// the arrows and Space, or the phone's tilt when the vehicle is steered by tilting — and taps
// controls with the pointer: the actions at the end of each leg (stop, wait, watch the screen, tap,
// wait for a passenger to board), the level's prompts whenever they show (a tutorial's confirm
// buttons, also while the game stands still behind them), and the reset button when the vehicle is
// stuck or overturned. Where the level shows no reset button it gets out as a player would: it
// backs up for a moment with the wheel turned the other way, then drives on. When the level puts
// the vehicle somewhere else (a respawn point, a reset), it takes the route up again from the
// stretch nearest to where the vehicle now stands. Like a driver on a call, it switches the siren
// on (J) as it sets off, so that city traffic makes way. It never moves the vehicle or touches the
// level's outcome itself.
#include "game/RouteLeg.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/vehicle/VehicleInputs.h"

#include <array>
#include <string>
#include <vector>

namespace vehicle {
class AIDriver;
class VehicleController;
}  // namespace vehicle

/// The autopilot of a gameplay scene.
class Autopilot : public engine::MonoBehaviour {
 public:
  /// Whether gameplay scenes are built with the autopilot driving (set by --autopilot and autoplay).
  static inline bool engaged = false;
  /// The reset button it taps when the vehicle is stuck.
  static constexpr const char* kResetButton = "GamePlayCanvas/HUD/Reset";
  /// Game seconds without moving, while the plan asks to, or on the vehicle's side, that count as stuck.
  static constexpr float kStuckSeconds = 4, kOverturnedSeconds = 1.5f;
  /// Game seconds a stuck vehicle is backed up for where there is no reset button.
  static constexpr float kBackOffSeconds = 2;
  /// Metres the vehicle may cover in one frame under its own power; a longer jump is the level moving it.
  static constexpr float kMovedByLevel = 4;

  /// The legs to drive, in order.
  std::vector<RouteLeg> route;
  /// Controls tapped whenever they are shown, wherever the route stands.
  std::vector<std::string> prompts;

  /// The leg driven (or acted on) now; route.size() once the route is done.
  size_t leg() const { return leg_; }
  /// True once every leg is driven and its actions done.
  bool done() const { return leg_ >= route.size(); }
  /// Times the reset button was tapped.
  int resets() const { return resets_; }
  /// Times a stuck vehicle was backed up, for want of a reset button.
  int backOffs() const { return backOffs_; }

  /// After the frame's updates: taps a prompt, or chooses this frame's keys from the driver's plan,
  /// or acts on arrival.
  void LateUpdate() override;
  /// Lets go of every key and levels the phone.
  void OnDisable() override;

 private:
  enum Key { kGas, kBrake, kLeft, kRight, kHandbrake, kSiren, kKeys };
  static constexpr std::array<engine::KeyCode, kKeys> kKeyCodes{engine::KeyCode::UpArrow, engine::KeyCode::DownArrow,
                                                                engine::KeyCode::LeftArrow, engine::KeyCode::RightArrow,
                                                                engine::KeyCode::Space,   engine::KeyCode::J};

  bool TapPrompt();
  void Begin(vehicle::AIDriver& driver, const RouteLeg& leg);
  bool Act(const vehicle::VehicleController& car);
  bool Sees(const RouteAction& action) const;
  bool Tap(const std::string& path);
  bool WatchForStuck(const vehicle::VehicleController& car, const vehicle::VehicleInputs& plan);
  void Rejoin(const vehicle::VehicleController& car, vehicle::AIDriver& driver, const RouteLeg& leg);
  void Feed(const vehicle::VehicleController& car, const vehicle::VehicleInputs& in);
  void Steer(const vehicle::VehicleController& car, float desired);
  void Pedal(Key key, float& due, float amount);
  void Press(Key key, bool down);
  void Tilt(float degrees);
  void ReleaseAll();

  size_t leg_ = 0;
  size_t action_ = 0;
  bool legBegun_ = false;
  double waitUntil_ = -1;                      // end of a Wait action under way, in game seconds
  float gasDue_ = 0, brakeDue_ = 0;            // the pedals' share still owed (a pedal is pressed while it is due)
  std::array<bool, kKeys> held_{};             // the keys the autopilot holds down
  bool tilted_ = false;                        // the autopilot tilts the phone
  int sirenPresses_ = 0;                       // frames the siren key has been worked (down, then up)
  float stuckFor_ = 0, overturnedFor_ = 0;     // game seconds the vehicle has been stuck, or on its side
  int resets_ = 0;
  float backingFor_ = 0;                       // game seconds of backing up still to go
  vehicle::VehicleInputs backOff_;             // the pedals and wheel while backing up
  int backOffs_ = 0;
  engine::Vector3 lastPosition_;               // where the vehicle stood in the last frame
  bool placed_ = false;                        // lastPosition_ holds a position
};
