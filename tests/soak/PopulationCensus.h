#pragma once
// A count of a running population and of what the engine holds for it, taken at one moment: the
// citizens by life-cycle state, the pedestrians and workers, positions that are not finite or have
// strayed far from the city, the citizens' mean energy, and the engine's live objects, routines,
// invokes, navigation agents and physics objects. Two censuses of a population at rest in its
// cycle hold the same counts; what grows between them leaks.
#include <cstddef>
#include <string>

namespace sirens::testing {

/// The population and the engine at one moment.
struct PopulationCensus {
  /// Slots of the factory's citizen list (a removed citizen leaves an empty one).
  size_t slots = 0;
  /// Empty slots of that list.
  size_t emptySlots = 0;
  /// Citizens alive (VIVO).
  size_t alive = 0;
  /// Citizens walking to their cemetery (ZOMBIE).
  size_t zombies = 0;
  /// Citizens in any other state (INITIALIZE, MORTO, DECOMPOS), which a settled population has none of.
  size_t unsettled = 0;
  /// Pedestrians on active objects: citizens, followers and workers.
  size_t pedestrians = 0;
  /// Workers in the factory's list.
  size_t workers = 0;
  /// Pedestrians whose position has a NaN or infinite coordinate.
  size_t nonFinite = 0;
  /// Pedestrians farther than kStrayMetres from the origin.
  size_t astray = 0;
  /// Mean energy of the living citizens (0 without any).
  double meanEnergy = 0;
  /// Live game objects (templates included).
  size_t objects = 0;
  /// Live routines.
  size_t routines = 0;
  /// Pending invokes.
  size_t invokes = 0;
  /// Navigation agents on active objects.
  size_t agents = 0;
  /// Objects in the physics world.
  size_t physicsObjects = 0;

  /// Distance from the origin past which a pedestrian has left any city the game builds, metres.
  static constexpr float kStrayMetres = 2000;

  /// Counts everything now.
  static PopulationCensus Take();
  /// The counts on one line, for a run's log.
  std::string Line() const;
};

}  // namespace sirens::testing
