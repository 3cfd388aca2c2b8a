#pragma once
// The player's siren switch: a key (J) and an on-screen button switch the siren of the vehicle the
// player drives, and the button glows while that siren sounds.
#include "platform/engine/Color.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace vehicle {

class Siren;
class VehicleController;

/// Switches the siren of target, or of the active player vehicle when target is empty.
class SirenControl : public engine::MonoBehaviour {
 public:
  /// The siren switched; when empty, the first siren on or under the active player vehicle.
  engine::Ref<Siren> target;
  /// The key that switches it.
  engine::KeyCode key = engine::KeyCode::J;
  /// The on-screen button that switches it (optional); its image shows the state.
  engine::Ref<engine::Button> button;
  /// The button image's colour while the siren is off and while it is on.
  engine::Color offColor{0.2f, 0.22f, 0.3f, 0.9f}, onColor{0.95f, 0.15f, 0.1f, 0.95f};

  /// The siren the switch acts on now, or null.
  Siren* Current() const;
  /// Switches that siren over.
  void Switch();

  /// Connects the button.
  void Start() override;
  /// Takes the key and shows the state on the button.
  void Update() override;

 private:
  // The player vehicle last searched and the siren found on it: asked every frame, the switch
  // searches the vehicle's tree again only when the player changes vehicle or the siren goes.
  mutable engine::Ref<VehicleController> searched_;
  mutable engine::Ref<Siren> found_;
};

}  // namespace vehicle
