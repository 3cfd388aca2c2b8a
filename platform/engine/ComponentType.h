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

/// The hooks T overrides; lifecycle hooks are overridden as public members.
template <typename T>
constexpr uint32_t HooksOf() {
  uint32_t m = 0;
  if constexpr (std::derived_from<T, Behaviour>) {
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) m |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) m |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) m |= kHookLateUpdate;
  }
  if constexpr (std::derived_from<T, MonoBehaviour>) {
    if constexpr (!std::is_same_v<decltype(&T::OnAnimatorMove), void (MonoBehaviour::*)()>) m |= kHookAnimatorMove;
  }
  return m;
}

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
