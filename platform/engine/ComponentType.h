#pragma once
// What the engine knows of a component type: how to copy one, and which per-frame hooks it
// overrides (so the frame loop visits only the components that do something in a step).
#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class Component;
class Behaviour;
class MonoBehaviour;

/// Per-frame hooks a component type overrides.
enum HookBits : uint32_t {
  kHookUpdate = 1u << 0,
  kHookFixedUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
  kHookAnimatorMove = 1u << 3,
};

/// Copy function and hook set of one component type.
struct ComponentType {
  std::unique_ptr<Component> (*clone)(const Component&);
  uint32_t hooks;
};

namespace detail {
/// True for a pointer to a member function taking nothing and returning nothing.
template <typename M>
struct IsPlainHook : std::false_type {};
template <typename C>
struct IsPlainHook<void (C::*)()> : std::true_type {};
}  // namespace detail

// Whether T overrides Base's hook Name. When `&T::Name` cannot be formed (the override is private or
// Name is overloaded) the answer is yes: visiting a component needlessly costs an empty call,
// skipping one that has the hook would lose it. A member of the same name with another signature
// (Animator::Update(float)) is not the hook.
#define SIRENS_OVERRIDES_HOOK(T, Base, Name)                                            \
  ([] {                                                                                 \
    if constexpr (requires { &T::Name; })                                               \
      return detail::IsPlainHook<decltype(&T::Name)>::value &&                          \
             !std::is_same_v<decltype(&T::Name), void (Base::*)()>;                     \
    else                                                                                \
      return true;                                                                      \
  }())

/// The per-frame hooks T overrides.
template <typename T>
constexpr uint32_t HooksOf() {
  uint32_t m = 0;
  if constexpr (std::derived_from<T, Behaviour>) {
    if (SIRENS_OVERRIDES_HOOK(T, Behaviour, Update)) m |= kHookUpdate;
    if (SIRENS_OVERRIDES_HOOK(T, Behaviour, FixedUpdate)) m |= kHookFixedUpdate;
    if (SIRENS_OVERRIDES_HOOK(T, Behaviour, LateUpdate)) m |= kHookLateUpdate;
  }
  if constexpr (std::derived_from<T, MonoBehaviour>) {
    if (SIRENS_OVERRIDES_HOOK(T, MonoBehaviour, OnAnimatorMove)) m |= kHookAnimatorMove;
  }
  return m;
}

#undef SIRENS_OVERRIDES_HOOK

/// The one ComponentType record of T. Types that cannot be copied are copied as fresh defaults.
template <typename T>
const ComponentType* TypeOf() {
  static const ComponentType type{
      [](const Component& original) -> std::unique_ptr<Component> {
        if constexpr (std::is_copy_constructible_v<T>)
          return std::make_unique<T>(static_cast<const T&>(original));
        else
          return std::make_unique<T>();
      },
      HooksOf<T>()};
  return &type;
}

}  // namespace engine
