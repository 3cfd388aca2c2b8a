#pragma once
// Generation-checked slots that name engine objects. A handle stays valid until its object is
// destroyed; after that the slot's generation moves on and every old handle tests false.
#include <cstdint>
#include <vector>

namespace engine {

class Object;

/// Index and generation of one object slot.
struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;  ///< 0 never names a live object.
  friend bool operator==(const Handle&, const Handle&) = default;
};

/// The process-wide table of object slots. It lives for the whole process, so handles held in
/// static storage can always be checked, even after every scene is gone.
class HandleTable {
 public:
  /// Takes a free slot for obj (obj may be null while the object is still being made).
  static Handle Acquire(Object* obj);
  /// Points a reserved slot at its object.
  static void Bind(Handle h, Object* obj);
  /// Frees the slot; every handle to it tests false from now on.
  static void Release(Handle h);
  /// The live object h names, or null.
  static Object* Resolve(Handle h) {
    auto& slots = Slots();
    if (h.generation == 0 || h.index >= slots.size()) return nullptr;
    const Slot& s = slots[h.index];
    return s.generation == h.generation ? s.object : nullptr;
  }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = UINT32_MAX;
  };
  static std::vector<Slot>& Slots();
  static uint32_t& FreeHead();
};

/// Maps original handles to their copies while Instantiate copies components, so references
/// inside a copied tree point into the copy (as they do in the engine the game was made for).
class HandleRemap {
 public:
  /// The remap in force on this thread, or null outside a copy.
  static const HandleRemap* Current() { return current_; }
  /// Handle to use in place of h during the copy.
  Handle Map(Handle h) const;
  /// Records that original is copied as copy.
  void Add(Handle original, Handle copy) { pairs_.push_back({original, copy}); }
  /// Sorts the table for lookups; call before Activate.
  void Seal();

  /// Makes a remap current for the lifetime of the scope.
  class Scope {
   public:
    explicit Scope(const HandleRemap& remap) : previous_(current_) { current_ = &remap; }
    ~Scope() { current_ = previous_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    const HandleRemap* previous_;
  };

 private:
  struct Pair {
    Handle original, copy;
  };
  std::vector<Pair> pairs_;
  static inline thread_local const HandleRemap* current_ = nullptr;
};

}  // namespace engine
