#pragma once
// What this process holds in memory: its resident set as the kernel counts it, and the bytes the
// allocator has handed out and not had back. The second is the sharper sign of a leak: memory that
// is freed stays resident while the allocator keeps it for reuse, but it is no longer in use.
#include <cstddef>

namespace sirens::testing {

/// One reading of the process's memory.
struct ProcessMemory {
  /// Resident set size, in bytes (from /proc/self/statm; 0 when it cannot be read).
  size_t residentBytes = 0;
  /// Bytes allocated and not yet freed, over every allocator arena and large mapping.
  size_t heapInUseBytes = 0;

  /// Reads both figures now.
  static ProcessMemory Read();
};

/// Bytes as mebibytes, for printing.
inline double Mebibytes(size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

}  // namespace sirens::testing
