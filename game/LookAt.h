#pragma once
// Turns a passenger (its body, or the head it sits on) to face the look target "ScreenLook".
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

/// Keeps its object facing target.
class LookAt : public engine::MonoBehaviour {
 public:
  /// Name of the scene object looked at.
  static constexpr const char* kLookTarget = "ScreenLook";

  /// What the object faces (empty: it keeps its rotation).
  engine::Ref<engine::Transform> target;

  /// Takes the object named "ScreenLook" as the target (again).
  void ChangeLookAt();

  /// Takes the look target on the first frame.
  void Start() override;
  /// Turns the object to face the target.
  void Update() override;
};
