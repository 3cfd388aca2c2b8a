#pragma once
// The root of a user interface: its widgets are laid out on a reference canvas of 1280 x 720
// units, which the screen shows scaled to fit and centred (letterboxed where the aspect differs).
// A canvas inside another one spans the reference canvas as well.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace engine {

/// A user-interface root.
class Canvas : public Behaviour {
 public:
  /// Width of the reference canvas in canvas units.
  static constexpr float kReferenceWidth = 1280.0f;
  /// Height of the reference canvas in canvas units.
  static constexpr float kReferenceHeight = 720.0f;

  /// Canvases with a higher order draw over (and take clicks before) lower ones.
  int sortingOrder = 0;

  /// The enabled canvases on active objects that lie under no other canvas, in drawing order.
  static std::vector<Canvas*> RootCanvases();
  /// Fills out with those canvases, reusing its storage (for callers that ask every frame).
  static void RootCanvases(std::vector<Canvas*>& out);
  /// Screen pixels per canvas unit on the current screen.
  static float ScaleFactor();
  /// A screen point (pixels, origin bottom-left) on the reference canvas.
  static Vector2 ScreenToCanvas(const Vector2& screen);
  /// A reference canvas point in screen pixels.
  static Vector2 CanvasToScreen(const Vector2& canvas);

  void Awake() override;
  /// Joins the canvases RootCanvases looks through.
  void OnEnable() override;
  /// Leaves them.
  void OnDisable() override;

 private:
  // The enabled canvases, so that finding the roots every frame needs no walk over the scene.
  static inline std::vector<Ref<Canvas>> enabled_;
};

}  // namespace engine
