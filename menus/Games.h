#pragma once
// A game a promotion panel shows.
#include "platform/ui/Sprite.h"

#include <memory>
#include <string>

/// A promoted game.
struct Games {
  /// The game's name.
  std::string Name;
  /// Its icon (null when the picture is missing).
  std::shared_ptr<const engine::Sprite> Icon;
  /// Its store identifier.
  std::string BundleID;
  /// Its application id.
  std::string AppID;
};
