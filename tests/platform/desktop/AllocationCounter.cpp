/*
 * Replaces the global operator new and delete for the whole program, so that heap allocations can
 * be counted. Each form of new ends in Allocate, which adds to a per-thread count while counting
 * is switched on. An AllocationCounter switches it on when built and off when destroyed. Memory
 * comes from malloc or posix_memalign, so every delete can hand it to free.
 */
#include "tests/platform/desktop/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
// Both are per thread, so allocations made by other threads do not show in a count.
thread_local bool counting = false;
thread_local size_t counted = 0;

void* Allocate(size_t size, size_t alignment) {
  if (counting) ++counted;
  // operator new must return a non-null pointer even for size 0, whereas malloc(0) may return
  // null, which would be taken for a failure.
  if (size == 0) size = 1;
  void* p = nullptr;
  // The plain forms pass an alignment of 0 and so use malloc, which suits ordinary types. Only
  // stricter alignments need posix_memalign.
  if (alignment <= alignof(std::max_align_t))
    p = std::malloc(size);
  else if (posix_memalign(&p, alignment, size) != 0)
    p = nullptr;
  return p;
}

void* AllocateOrThrow(size_t size, size_t alignment) {
  if (void* p = Allocate(size, alignment)) return p;
  throw std::bad_alloc();
}
}  // namespace

namespace sirens::testing {

AllocationCounter::AllocationCounter() {
  // Starts from zero for each counter. The destructor leaves the total alone and only stops the
  // counting.
  counted = 0;
  counting = true;
}

AllocationCounter::~AllocationCounter() { counting = false; }

size_t AllocationCounter::count() const { return counted; }

}  // namespace sirens::testing

// Every replaceable form, so that no allocation bypasses the count and every block is freed by
// the allocator that made it.
void* operator new(size_t size) { return AllocateOrThrow(size, 0); }
void* operator new[](size_t size) { return AllocateOrThrow(size, 0); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new(size_t size, std::align_val_t a) { return AllocateOrThrow(size, static_cast<size_t>(a)); }
void* operator new[](size_t size, std::align_val_t a) { return AllocateOrThrow(size, static_cast<size_t>(a)); }
void* operator new(size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<size_t>(a));
}
void* operator new[](size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<size_t>(a));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
