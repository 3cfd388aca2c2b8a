#pragma once
// Counts the C++ heap allocations of a stretch of code. The test binary replaces the global
// operator new and delete (on malloc and free) so that it can see them.
#include <cstddef>

namespace sirens::testing {

/// Counts the operator new calls the calling thread makes while it lives (not nested).
class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  /// Allocations counted so far.
  size_t count() const;
};

}  // namespace sirens::testing
