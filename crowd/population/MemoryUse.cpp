/*
 * Reads Linux's page counts and glibc's allocator totals; a failed read leaves resident at 0.
 */
#include "crowd/population/MemoryUse.h"

#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace crowd {

MemoryUse MemoryUse::Now() {
  MemoryUse use;
  // /proc/self/statm: total and resident pages.
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) == 2 && resident > 0)
      use.resident = static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
    std::fclose(f);
  }
  const struct mallinfo2 m = mallinfo2();
  // uordblks leaves out blocks served by mmap, so hblkhd adds them.
  use.heap = m.uordblks + m.hblkhd;
  return use;
}

}  // namespace crowd
