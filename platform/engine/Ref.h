#pragma once
// Ref<T>: the way to hold an engine object past the current call. It tests false once its
// target is destroyed (also after a scene change, and from static storage), so a destroyed
// object is never reached through a dangling pointer.
#include "platform/engine/Handle.h"

#include <concepts>
#include <cstddef>

namespace engine {

/// A checked reference to an engine object of type T.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  /// Refers to obj (or to nothing when obj is null).
  Ref(T* obj) : handle_(obj ? obj->handle() : Handle{}) {}
  /// Refers to obj.
  Ref(T& obj) : handle_(obj.handle()) {}
  /// Converts from a reference to a derived type.
  template <typename U>
    requires std::derived_from<U, T>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  // Copies made while Instantiate copies a tree are redirected into the copy.
  Ref(const Ref& other) : handle_(Remapped(other.handle_)) {}
  Ref& operator=(const Ref& other) {
    handle_ = Remapped(other.handle_);
    return *this;
  }

  /// The live target, or null.
  T* get() const { return static_cast<T*>(HandleTable::Resolve(handle_)); }
  /// True while the target lives.
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  /// The slot handle behind this reference.
  Handle handle() const { return handle_; }
  /// Drops the reference.
  void Reset() { handle_ = {}; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  static Handle Remapped(Handle h) {
    const HandleRemap* remap = HandleRemap::Current();
    return remap ? remap->Map(h) : h;
  }

  Handle handle_{};
};

/// The target as a U when it is one, else an empty reference.
template <typename U, typename T>
Ref<U> RefCast(const Ref<T>& r) {
  return Ref<U>(dynamic_cast<U*>(r.get()));
}

}  // namespace engine
