#pragma once
// The pointer at the top of the screen: an arrow that turns towards a place in the world as the
// camera sees it (straight up: ahead of the view; down: behind it), over the distance from the
// vehicle to that place in whole metres ("120 m"). With no target (none set, or it was destroyed)
// nothing is drawn. It redraws into buffers it keeps, so a frame allocates nothing.
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VectorGraphic.h"

namespace engine {

/// Points from from (else the camera) to target, in the camera's view.
class GuidanceArrow : public MonoBehaviour {
 public:
  /// Where the distance is measured from: the player's vehicle; the camera when empty.
  Ref<Transform> from;
  /// What the arrow points at; nothing is shown while it is empty.
  Ref<Transform> target;
  /// The object holding what is shown (pointer, distance); inactive while there is no target.
  Ref<GameObject> face;
  /// The shapes the arrow is drawn into (a disc behind it and the arrow).
  Ref<VectorGraphic> pointer;
  /// The label that shows the distance.
  Ref<Text> distanceLabel;
  /// The arrow's fill, its outline and the disc behind it.
  Color arrowColor{1.0f, 0.78f, 0.1f, 1}, outlineColor{0.08f, 0.08f, 0.1f, 0.95f}, backColor{0, 0, 0, 0.5f};
  /// Length of the arrow, in canvas units.
  float size = 44;

  /// True while a target is shown.
  bool showing() const { return showing_; }
  /// Degrees from straight ahead in the camera's view to the target, clockwise (right) positive, in (-180, 180].
  float bearing() const { return bearing_; }
  /// Metres on the ground from the vehicle (or camera) to the target.
  float distance() const { return distance_; }

  /// Turns the arrow, writes the distance, or hides both.
  void LateUpdate() override;

 private:
  void Show(bool on);
  void Draw();

  bool showing_ = true;  // so that the first frame without a target hides the face
  float bearing_ = 0;
  float distance_ = 0;
  int shownMetres_ = -1;  // the whole metres the label shows
};

}  // namespace engine
