#pragma once
// The sound objects of a gameplay scene; each sounds while it is active.
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <vector>

/// The controller's sounds.
struct SFX_Objects {
  /// A class-wide slot of the record; nothing sets or reads it.
  static inline SFX_Objects* instance = nullptr;

  /// Background music objects.
  std::vector<engine::Ref<engine::GameObject>> BGMusicLoops;
  /// Sounds when a level is complete.
  engine::Ref<engine::GameObject> LevelCompleteSFX;
  /// Sounds when a level is failed.
  engine::Ref<engine::GameObject> LevelFailedSFX;
  /// The warning of the last seconds on the clock.
  engine::Ref<engine::GameObject> CountDown;
};
