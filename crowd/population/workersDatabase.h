#pragma once
// The population manager's worker definitions, in order.
#include "crowd/population/Worker.h"

#include <vector>

namespace crowd {

/// An ordered list of worker definitions.
struct workersDatabase {
  /// The definitions.
  std::vector<Worker> list;
};

}  // namespace crowd
