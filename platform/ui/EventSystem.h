#pragma once
// Routes clicks to controls. A click reaches a control only when the control is active and
// enabled, interactable, not hidden by a control group (one that does not block raycasts) and on
// an enabled canvas. Clicks come by object path ("Canvas/Panel/Button", for tests and scripts),
// at a point of the reference canvas, or from mouse button 0 (press and release on the same
// control); queued clicks are handled in the next frame's input step.
#include "platform/engine/EngineSystem.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Selectable;

/// The user interface's event routing.
class EventSystem final : public EngineSystem {
 public:
  /// Queues a click on the control at path (the object or the nearest control above it).
  static void Click(std::string path);
  /// Queues a pointer click at a point of the reference canvas.
  static void ClickAt(const Vector2& canvasPoint);
  /// True when a click on path would reach a control now (the checks Click makes).
  static bool CanClick(const std::string& path);
  /// The topmost click target under a point of the reference canvas, or null.
  static GameObject* Raycast(const Vector2& canvasPoint);

  void InputEvents() override;
  /// Forgets queued clicks and a held pointer (a fresh engine).
  void Reset() override;

 private:
  struct Queued {
    std::string path;  // empty for a click at a point
    Vector2 point{0.0f, 0.0f};
  };
  static Selectable* Reachable(const std::string& path, const char*& why);
  void ClickPath(const std::string& path);
  void ClickPoint(const Vector2& point);

  std::vector<Queued> queue_;
  Ref<Selectable> pressed_;  // the control the held mouse button went down on
};

}  // namespace engine
