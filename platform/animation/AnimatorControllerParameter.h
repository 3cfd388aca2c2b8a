#pragma once
// A named parameter of an animator controller, with its type and default value.
#include <string>

namespace engine {

/// Kinds of controller parameters.
enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

/// One parameter as the controller declares it.
struct AnimatorControllerParameter {
  /// The parameter's name.
  std::string name;
  /// Animator::StringToHash of the name.
  int nameHash = 0;
  /// Its kind.
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  /// Default of a float parameter.
  float defaultFloat = 0.0f;
  /// Default of an int parameter.
  int defaultInt = 0;
  /// Default of a bool parameter (triggers start unset).
  bool defaultBool = false;
};

}  // namespace engine
