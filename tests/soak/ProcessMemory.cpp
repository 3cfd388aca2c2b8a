#include "tests/soak/ProcessMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

namespace sirens::testing {

ProcessMemory ProcessMemory::Read() {
  ProcessMemory m;
  // statm's second field is the resident set in pages.
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    unsigned long size = 0, resident = 0;
    if (std::fscanf(f, "%lu %lu", &size, &resident) == 2)
      m.residentBytes = static_cast<size_t>(resident) * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    std::fclose(f);
  }
  // glibc sums every arena: uordblks is what the small-chunk heaps hand out, hblkhd the chunks
  // large enough to get a mapping of their own.
  const struct mallinfo2 info = ::mallinfo2();
  m.heapInUseBytes = info.uordblks + info.hblkhd;
  return m;
}

}  // namespace sirens::testing
