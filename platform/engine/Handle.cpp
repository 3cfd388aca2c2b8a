/*
 * Hands out numbered slots for objects and takes them back through a free list threaded through
 * the slots themselves. A handle matches while its generation equals the slot's, so bumping the
 * generation on release invalidates every copy at once. HandleRemap is separate: it swaps original
 * handles for their copies by binary search.
 */
#include "platform/engine/Handle.h"

#include <algorithm>

namespace engine {

std::vector<HandleTable::Slot>& HandleTable::Slots() {
  static std::vector<Slot> slots(1);  // slot 0 is never handed out
  return slots;
}

uint32_t& HandleTable::FreeHead() {
  static uint32_t head = UINT32_MAX;
  return head;
}

Handle HandleTable::Acquire(Object* obj) {
  auto& slots = Slots();
  uint32_t& head = FreeHead();
  uint32_t index;
  // The last slot freed is reused first: after releasing 3 and then 5, the next two calls give 5
  // and 3.
  if (head != UINT32_MAX) {
    index = head;
    head = slots[index].nextFree;
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[index].object = obj;
  slots[index].nextFree = UINT32_MAX;
  return {index, slots[index].generation};
}

void HandleTable::Bind(Handle h, Object* obj) {
  auto& slots = Slots();
  if (h.index < slots.size() && slots[h.index].generation == h.generation) slots[h.index].object = obj;
}

void HandleTable::Release(Handle h) {
  auto& slots = Slots();
  if (h.index == 0 || h.index >= slots.size() || slots[h.index].generation != h.generation) return;
  Slot& s = slots[h.index];
  s.object = nullptr;
  // Generation 0 means no object, so a counter that wraps skips to 1.
  if (++s.generation == 0) s.generation = 1;
  s.nextFree = FreeHead();
  FreeHead() = h.index;
}

Handle HandleRemap::Map(Handle h) const {
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), h, [](const Pair& p, const Handle& key) {
    // The search relies on the index order made by Seal; an unmapped handle comes back unchanged.
    return p.original.index < key.index;
  });
  if (it != pairs_.end() && it->original == h) return it->copy;
  return h;
}

void HandleRemap::Seal() {
  std::sort(pairs_.begin(), pairs_.end(), [](const Pair& a, const Pair& b) { return a.original.index < b.original.index; });
}

}  // namespace engine
