#pragma once
// A headless engine on a throw-away data folder with the Sandbox loaded and its population set to
// a given number of adults, for runs of the whole simulation; the engine is reset when it goes.
#include "tests/support/EngineFixture.h"

namespace sirens::testing {

/// The Sandbox running headless with a chosen population.
class SandboxSession {
 public:
  /// Boots (seed 1, threads as given, 0 for one per core), loads the Sandbox with `citizens`
  /// adults and runs its first frame.
  SandboxSession(int citizens, int threads);
  ~SandboxSession();
  SandboxSession(const SandboxSession&) = delete;
  SandboxSession& operator=(const SandboxSession&) = delete;

  /// Runs frames until game time reaches `seconds`.
  static void RunUntil(double seconds);

 private:
  TempDir folder_;
};

}  // namespace sirens::testing
