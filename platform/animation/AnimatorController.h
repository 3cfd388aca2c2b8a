#pragma once
// A controller definition, read from a JSON resource (docs/animation-controllers.md): parameters
// with defaults, layers of states with their motions, override slots, state behaviours and
// transitions. Definitions are immutable and shared by every animator that plays them.
#include "platform/animation/AnimatorControllerLayer.h"
#include "platform/animation/AnimatorControllerParameter.h"
#include "platform/animation/RuntimeAnimatorController.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A parsed controller.
class AnimatorController final : public RuntimeAnimatorController {
 public:
  /// The resource or test name it was read under.
  std::string name;
  /// Its parameters, in declaration order.
  std::vector<AnimatorControllerParameter> parameters;
  /// Its layers; layer 0 carries the root motion.
  std::vector<AnimatorControllerLayer> layers;
  /// The clips it lists for override slots (also among the loaded clips).
  std::vector<std::shared_ptr<const AnimationClip>> clips;

  /// The controller resource name ("Mirelund/Animators/LocomotionController"), read once and then
  /// shared; null, with an error logged, when it is missing or malformed.
  static std::shared_ptr<const AnimatorController> Load(std::string_view resourceName);
  /// Reads a controller from JSON text; null, with an error logged naming the fault, when malformed.
  static std::shared_ptr<const AnimatorController> Parse(std::string_view name, std::string_view json);
  /// Forgets the controllers read so far (a fresh engine).
  static void ClearCache();

  /// Index of the parameter whose name hashes to hash, or -1: one probe of a table built at load.
  int ParameterIndex(int hash) const;
  /// Index of the layer named name, or -1.
  int LayerIndex(std::string_view layerName) const;
  /// Index of the state of layer whose full path or short name hashes to hash, or -1.
  int StateIndex(int layer, int hash) const;

  const AnimatorController& controller() const override { return *this; }
  std::shared_ptr<const AnimationClip> OverrideFor(std::string_view) const override { return nullptr; }

 private:
  // A slot of the table from parameter name hash to index.
  struct ParameterSlot {
    int hash = 0;
    int index = -1;  // -1: empty
  };
  // Fills the table; false when two parameter names share a hash.
  bool IndexParameters();

  // Open addressing with linear probing, at most half full, its size a power of two (empty
  // without parameters); the hash's low bits pick the first slot (name hashes are CRC-32s).
  std::vector<ParameterSlot> parameterSlots_;
};

}  // namespace engine
