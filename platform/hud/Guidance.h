#pragma once
// Where to go, for the player: the guidance arrow at the top of the screen and the minimap in a
// corner, steered together. Level play names the target of the running objective (SetTarget as
// each finish point comes on, ClearTarget when the level ends or in free mode), the vehicle they
// measure from (Follow) and, in races, the opponents (AddMarker). The player switches both off and
// on (SetShown, from a settings toggle).
#include "platform/engine/Color.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/hud/GuidanceArrow.h"
#include "platform/hud/Minimap.h"

namespace engine {

/// The guidance of a HUD; GuidanceBuilder makes one with its widgets.
class Guidance : public MonoBehaviour {
 public:
  /// The guidance woken last (class-wide); empty once it is destroyed.
  static inline Ref<Guidance> current;

  /// The arrow and the minimap steered.
  Ref<GuidanceArrow> arrow;
  Ref<Minimap> minimap;

  /// Points the arrow and the minimap's pin at target (null: as ClearTarget).
  void SetTarget(Transform* target);
  /// No target: the arrow hides and the map shows no pin.
  void ClearTarget() { SetTarget(nullptr); }
  /// The current target, or null.
  Transform* target() const;
  /// Measures from vehicle and centres the map on it (null: the camera).
  void Follow(Transform* vehicle);
  /// Adds a marker to the minimap (a race opponent); returns its id.
  int AddMarker(Transform* at, Color color);
  /// Removes a marker.
  void RemoveMarker(int id);
  /// Removes every marker.
  void ClearMarkers();
  /// Shows or hides the arrow and the minimap; hidden, they cost nothing.
  void SetShown(bool shown);
  /// Whether they are shown.
  bool shown() const { return shown_; }

  /// Becomes the current guidance.
  void Awake() override;

 private:
  bool shown_ = true;
};

}  // namespace engine
