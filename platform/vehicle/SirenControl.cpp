/*
 * Finds the siren to act on, toggles it from a key or button, and colours the button by that
 * siren's state each frame.
 */
#include "platform/vehicle/SirenControl.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/Siren.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSystem.h"

namespace vehicle {

Siren* SirenControl::Current() const {
  if (target) return target.get();
  VehicleController* player = VehicleSystem::ActivePlayer();
  if (!player) return nullptr;
  Siren* siren = found_.get();
  // The remembered siren serves only while the player is the same and the siren is still active
  // under that vehicle; otherwise the tree is searched again.
  if (searched_.get() != player || !siren || !siren->gameObject()->activeInHierarchy() ||
      !siren->transform()->IsChildOf(player->transform())) {
    siren = player->GetComponentInChildren<Siren>();
    searched_ = player;
    found_ = siren;
  }
  return siren;
}

void SirenControl::Switch() {
  if (Siren* siren = Current()) siren->Toggle();
}

void SirenControl::Start() {
  if (!button) return;
  button->onClick.AddListener([self = engine::Ref<SirenControl>(this)] {
    if (self) self->Switch();
  });
}

void SirenControl::Update() {
  if (engine::Input::GetKeyDown(key)) Switch();
  if (!button) return;
  if (auto* face = button->GetComponent<engine::Image>()) {
    const Siren* siren = Current();
    // Tests sounding() and not isOn(), so a siren switched on but disabled shows offColor.
    face->color = siren && siren->sounding() ? onColor : offColor;
  }
}

}  // namespace vehicle
