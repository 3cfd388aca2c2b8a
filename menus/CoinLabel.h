#pragma once
// The coin balance on a label: the preference "gamecoins" as a decimal integer, followed every
// frame. The text is written only when the figure changes, so a steady balance costs nothing.
#include "platform/ui/Text.h"

/// Keeps a label showing the player's coins.
class CoinLabel {
 public:
  /// Shows the current "gamecoins" on label (nothing without a label).
  void Update(engine::Text* label);

 private:
  const engine::Text* label_ = nullptr;  // the label that shows coins_
  int coins_ = 0;
};
