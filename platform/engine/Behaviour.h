#pragma once
// A component that can be enabled and disabled and takes the engine's lifecycle calls.
#include "platform/engine/Component.h"

namespace engine {

/// A component with an enabled flag and lifecycle hooks. Hooks are overridden as public members.
class Behaviour : public Component {
 public:
  /// Whether the component is enabled.
  bool enabled() const { return enabled_; }
  /// Enables or disables; calls OnEnable or OnDisable when the object is active.
  void SetEnabled(bool value);
  /// True when enabled and its object is active in the hierarchy.
  bool isActiveAndEnabled() const;

  /// Once, when the component is first woken (its object active).
  virtual void Awake() {}
  /// Each time it becomes enabled and active.
  virtual void OnEnable() {}
  /// Once, before its first Update or FixedUpdate.
  virtual void Start() {}
  /// Every frame while enabled and active.
  virtual void Update() {}
  /// Every fixed step while enabled and active.
  virtual void FixedUpdate() {}
  /// Every frame after all Updates.
  virtual void LateUpdate() {}
  /// Each time it stops being enabled and active.
  virtual void OnDisable() {}
  /// Once, when destroyed (if it was ever woken).
  virtual void OnDestroy() {}

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

 private:
  friend class World;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not since
  bool started_ = false;
  bool startQueued_ = false;
  bool dormant_ = false;  // made by a scene builder that has not returned yet
};

}  // namespace engine
