#pragma once
// The point of view the scene is drawn from.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {

/// What a camera shows behind everything.
enum class CameraClearFlags {
  Skybox,      ///< a sky: the background colour overhead, paler towards the horizon
  SolidColor,  ///< the background colour alone
};

/// A perspective camera looking along its object's forward axis. A scene may hold several (a
/// player camera, cutscene cameras); the one drawn is Current(), so cameras are switched by
/// enabling and disabling them or their objects, or by their depth.
class Camera : public Behaviour {
 public:
  /// Vertical field of view in degrees.
  float fieldOfView = 60.0f;
  /// Nearest distance drawn.
  float nearClipPlane = 0.3f;
  /// Farthest distance drawn.
  float farClipPlane = 1000.0f;
  /// Among enabled cameras, the highest depth draws last (on top).
  float depth = 0.0f;
  /// Colour behind everything (the sky's colour overhead).
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  /// Sky or plain colour.
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;

  /// The first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* main();
  /// The camera a frame is drawn from: of the enabled cameras on active objects, the one of highest
  /// depth; among equals one tagged "MainCamera", then the one enabled last. Null when there is none.
  static Camera* Current();
  /// True when a is drawn in preference to b (b may be null), by the rule of Current.
  static bool DrawsOver(const Camera* a, const Camera* b);

  /// Counts the order cameras were enabled in, and joins the cameras Current chooses from.
  void OnEnable() override;
  /// Leaves them.
  void OnDisable() override;

 private:
  uint64_t enabledOrder_ = 0;
  static inline uint64_t enables_ = 0;
  // The enabled cameras on active objects, so that Current (asked every frame by the HUD) walks a
  // few entries rather than the scene; entries of destroyed cameras test false.
  static inline std::vector<Ref<Camera>> enabled_;
};

}  // namespace engine
