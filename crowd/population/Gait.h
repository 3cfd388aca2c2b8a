#pragma once
// How a pedestrian's mood would colour its walk; a hook the behaviour loop feeds, with no effect yet.
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace crowd {

class WalkerAI;

/// The gait of an agent.
class Gait : public engine::MonoBehaviour {
 public:
  /// The walker of the same object.
  engine::Ref<WalkerAI> _parent;

  /// Takes the mood's exuberance and relaxation; the walk does not change with them.
  void adjust(float exuberance, float relaxation) { (void)exuberance, (void)relaxation; }
  /// Forgets the walker.
  void die() { _parent.Reset(); }
};

}  // namespace crowd
