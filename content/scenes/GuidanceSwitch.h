#pragma once
// The player's switch for the guidance arrow and minimap: a toggle that shows or hides them and
// keeps the choice in the preferences as "sirens.guidance", so every scene with guidance opens
// the way the player left it.
#include "platform/engine/Math.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/hud/Guidance.h"
#include "platform/ui/Toggle.h"

namespace content {

/// Connects toggle to guidance and to the stored choice.
class GuidanceSwitch : public engine::MonoBehaviour {
 public:
  /// The guidance switched.
  engine::Ref<engine::Guidance> guidance;
  /// The toggle that switches it: on shows the guidance.
  engine::Ref<engine::Toggle> toggle;

  /// Builds the switch's row under parent: "Guidance switch" (220 × 36, its anchor corner at
  /// anchor, placed at at) holding the "Toggle" box and the label "Arrow and map"; the switch
  /// itself goes on guidance's object.
  static GuidanceSwitch* Build(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 at,
                               engine::Guidance* guidance);

  /// Applies the stored choice to the guidance and the toggle, and listens to the toggle.
  void Start() override;
  /// Shows or hides the guidance and stores the choice.
  void Show(bool shown);
};

}  // namespace content
