#pragma once
// The menus' class-wide state belongs to one run of the game: a fresh engine (tests boot one per
// case, and again to stand for a restarted process) starts it over, as a new process would.
#include "platform/engine/EngineSystem.h"

/// Starts the menus' class-wide state over with a fresh engine.
class MenuSession final : public engine::EngineSystem {
 public:
  /// Makes sure the engine starts the state over at its next reset.
  static void Ensure();

  /// Clears the level selections' retained choices and free-mode flags and the promotion list.
  void Reset() override;
};
