#pragma once
// Builds a scene's population: the population manager with its anchors, worker bases and
// delivery places, and the merchants at their stalls, from the scene's entry of
// data/population.json and the places the city offers. Scene builders call it; see docs/crowd.md.
#include "platform/engine/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crowd {
class PopulationManager;
}

namespace content {

/// The places a city offers its population. Every point lies on walkable ground (pavements,
/// squares) that the city marks walkable for the navigation mesh; roads are not marked, so
/// pedestrians cross them only where crossings are marked walkable.
struct PopulationSite {
  /// A worker base: where workers of that name produce, and where two-state ones deliver.
  struct WorkerBase {
    /// The name workers are placed by ("market", "bakery", "workshop", ...).
    std::string name;
    /// The production place.
    engine::Vector3 position{0, 0, 0};
    /// The delivery place, for two-state workers.
    std::optional<engine::Vector3> delivery;
  };
  /// A merchant's stall: where the merchant stands, and the way it faces (degrees about y, 0 faces +z).
  struct Stall {
    /// Where the merchant stands.
    engine::Vector3 position{0, 0, 0};
    /// Which way it faces; its counter stands in front of it.
    float facing = 0;
  };

  /// Anchors: where citizens appear and the goal points they walk between.
  std::vector<engine::Vector3> anchors;
  /// Worker bases by name.
  std::vector<WorkerBase> bases;
  /// Stalls, by index.
  std::vector<Stall> stalls;
};

/// Builds the population of entry (a scene name in data/population.json) on site, under an object
/// "Population" (which the manager renames "Mire Lund"); returns its manager. Data that names a
/// missing template, base, stall or clip is logged and that part is left out.
crowd::PopulationManager* BuildPopulation(std::string_view entry, const PopulationSite& site);

}  // namespace content
