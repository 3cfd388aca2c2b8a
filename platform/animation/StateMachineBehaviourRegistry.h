#pragma once
// State behaviour types by the names controllers use for them.
#include "platform/animation/StateMachineBehaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The process-wide table of state behaviour types.
class StateMachineBehaviourRegistry {
 public:
  /// Makes one instance of a behaviour type.
  using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

  /// Registers (or replaces) the type named typeName.
  static void Register(std::string typeName, Factory factory);
  /// Registers T under typeName.
  template <typename T>
  static void Register(std::string typeName) {
    Register(std::move(typeName), [] { return std::make_unique<T>(); });
  }
  /// A new instance of typeName; null, with a warning the first time, for an unknown name.
  static std::unique_ptr<StateMachineBehaviour> Create(std::string_view typeName);
  /// True when typeName is registered.
  static bool IsRegistered(std::string_view typeName);
};

}  // namespace engine
