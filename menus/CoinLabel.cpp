/*
 * Copies the coin balance to a label when either has changed.
 */
#include "menus/CoinLabel.h"

#include "platform/engine/Text.h"
#include "progress/PreferenceKeys.h"

void CoinLabel::Update(engine::Text* label) {
  if (!label) return;
  const int coins = PreferenceKeys::gamecoins.Get();
  // Comparing the label too gives a new label its text even when the balance is the same.
  if (label == label_ && coins == coins_) return;
  label_ = label;
  coins_ = coins;
  label->text = engine::Str(coins);
}
