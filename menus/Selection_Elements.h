#pragma once
// The widgets of a vehicle-selection screen.
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

/// A vehicle-selection screen's widgets.
struct Selection_Elements {
  /// The purchase dialog.
  engine::Ref<engine::GameObject> PurchaseDialog;
  /// Plays with the shown vehicle (while it is unlocked).
  engine::Ref<engine::Button> PlayBtn;
  /// Browse to the next and the previous vehicle.
  engine::Ref<engine::GameObject> NextBtn, PrevBtn;
  /// Opens the purchase dialog (while the shown vehicle is locked).
  engine::Ref<engine::Button> BuyButton;
  /// The dialog's coin purchase; its first child carries the price label.
  engine::Ref<engine::Button> PurchaseButtonWithCoins;
};
