#pragma once
// A scene's population as data/population.json describes it, one entry per scene: how many adult
// citizens, which character templates, the spawn radius, the workers at the city's bases and the
// merchants at its stalls.
#include "crowd/population/Profession.h"
#include "crowd/population/ResourceKinds.h"

#include <string>
#include <string_view>
#include <vector>

namespace content {

/// The population of one scene.
struct PopulationPlan {
  /// Workers of one definition.
  struct WorkerPlan {
    /// One_State (stays at its base) or Two_States (walks between base and delivery place).
    crowd::Profession::ProfessionType profession = crowd::Profession::ProfessionType::One_State;
    /// How many [0, 100].
    int count = 1;
    /// Character template name.
    std::string actor;
    /// Name of the city's worker base they work at.
    std::string base;
    /// Radius of the spot drawn round the base when returning, metres [0, 50].
    float radiusAttraction = 0;
    /// Radius round the delivery place, metres [0, 50].
    float freedomDelivery = 0;
    /// Production clip of the workers' controller ("Hammering", ...).
    std::string production;
    /// Trading clip (two-state workers).
    std::string transaction;
  };
  /// One merchant.
  struct MerchantPlan {
    /// Character template name.
    std::string actor;
    /// Index of the city's stall it stands at [0, 1000].
    int stall = 0;
    /// The idle action it shows: the workers' controller's numbered state [1, 8].
    int idleAction = 1;
    /// The resource it hands out.
    crowd::Resources resource = crowd::Resources::a;
  };

  /// Adult citizens [0, 100000].
  int citizens = 0;
  /// Adult and child template names.
  std::vector<std::string> adults, children;
  /// Spawn radius around an anchor, metres [0, 1000].
  int influenceRadius = 5;
  /// Anchor height setting [0, 100].
  int heightAnchors = 1;
  /// Worker definitions.
  std::vector<WorkerPlan> workers;
  /// Merchants.
  std::vector<MerchantPlan> merchants;

  /// The entry named entry of data/population.json; an empty population (with a warning) when
  /// the file or the entry is missing.
  static PopulationPlan Load(std::string_view entry);
};

}  // namespace content
