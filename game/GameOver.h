#pragma once
// A reason a level can be lost, as the failure panel shows it.
#include "platform/ui/Sprite.h"

#include <memory>
#include <string>

/// A game-over reason: its picture and its text.
struct GameOver {
  /// The picture shown on the failure panel.
  std::shared_ptr<const engine::Sprite> Icon;
  /// The text shown on the failure panel.
  std::string Reason;
};
