#pragma once
// What the process holds in memory now, for the crowd's tools and benchmarks to state a
// population's cost: the resident set (what the system counts against the machine) and the heap
// in use (what the program allocated and still holds, without what the allocator keeps for reuse).
// On systems that do not tell, a figure reads 0.
#include <cstddef>

namespace crowd {

/// The process's memory now.
struct MemoryUse {
  /// Bytes resident in memory.
  size_t resident = 0;
  /// Bytes of heap in use.
  size_t heap = 0;

  /// Reads both figures from the system and the allocator.
  static MemoryUse Now();
};

}  // namespace crowd
