#pragma once
// Escape leaves the session, for developer scenes without a menu to go back to.
#include "platform/engine/MonoBehaviour.h"

namespace content {

/// Quits the application when Escape is pressed.
class QuitOnEscape : public engine::MonoBehaviour {
 public:
  /// Reads the key.
  void Update() override;
};

}  // namespace content
