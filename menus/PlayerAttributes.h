#pragma once
// One vehicle a selection screen offers, as the scene configures it.
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <string>

/// A vehicle on a selection screen.
struct PlayerAttributes {
  /// The vehicle's name; its bought state is saved under it.
  std::string Name;
  /// Text shown while the vehicle is locked.
  std::string Info;
  /// The vehicle model shown on the screen.
  engine::Ref<engine::GameObject> PlayerObject;
  /// Values of the speed, handling and acceleration bars, 0 to 100.
  int Speed = 0, Handling = 0, Acceleration = 0;
  /// Locked until bought; the saved state overwrites the configured one.
  bool Locked = false;
  /// Can be bought with coins.
  bool UnlockThroughCoins = false;
  /// Its price in coins.
  int CoinsPrice = 0;
};
