#pragma once
// The content of a population file: its population entries, in order.
#include "crowd/minds/ActorData.h"

#include <vector>

namespace crowd {

/// A population file's record.
struct populationDB {
  /// The entries; a later one overrides the quantity, radius and anchors of an earlier one.
  std::vector<ActorData> list;

  friend bool operator==(const populationDB&, const populationDB&) = default;
};

}  // namespace crowd
