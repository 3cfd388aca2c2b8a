#pragma once
// Each level restarts the random generator from the session's seed and the level's identity before
// its scene is built. Traffic, citizens and everything else drawn while a level is built and played
// then come out the same whichever levels the process played before it, so a level's outcome depends
// only on the session's seed, the level and the player's input.
#include <cstdint>

/// The random generator's restart for a level.
struct LevelSeed {
  /// The seed for level of mode (0 fire truck, 1 ambulance; level 0 is free mode) in a session
  /// seeded with session; distinct levels get unrelated seeds.
  static uint32_t Of(uint32_t session, int mode, int level);
  /// Restarts the generator for level of mode in the running session.
  static void Apply(int mode, int level);
};
