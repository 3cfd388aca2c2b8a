#pragma once
// A stop of a level's passenger: a trigger zone in which one of the HUD's passenger buttons shows
// while the player's vehicle stands (nearly) still in it and the passenger is ready. At the
// pick-up the button sends the waiting passenger to the vehicle (Passenger::Walk), at the drop-off
// it lets the riding passenger get off (Passenger::GetOff). Each stop is used once.
#include "game/Passenger.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace content {

/// A passenger's pick-up or drop-off zone.
class PassengerStop : public engine::MonoBehaviour {
 public:
  /// What the stop is for.
  enum class Kind { PickUp, DropOff };
  /// A vehicle slower than this, in km/h, stands still for the stop.
  static constexpr float kStill = 1.5f;

  /// What the stop is for.
  Kind kind = Kind::PickUp;
  /// The passenger.
  engine::Ref<Passenger> passenger;
  /// The HUD's button for it (walk at a pick-up, get off at a drop-off).
  engine::Ref<engine::Button> button;

  /// Connects the button.
  void Start() override;
  /// Shows the button while the stop is ready, hides it otherwise.
  void Update() override;
  /// The player's vehicle drove in.
  void OnTriggerEnter(engine::Collider* other) override;
  /// The player's vehicle drove out.
  void OnTriggerExit(engine::Collider* other) override;

 private:
  bool Ready() const;
  void Press();

  bool inside_ = false;  // the player's vehicle is in the zone
  bool used_ = false;    // the button was pressed here
  bool shown_ = false;   // this stop shows the button
};

}  // namespace content
