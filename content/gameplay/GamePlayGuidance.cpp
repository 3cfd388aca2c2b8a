#include "content/gameplay/GamePlayGuidance.h"

#include "content/scenes/GuidanceSwitch.h"
#include "content/scenes/Widgets.h"
#include "game/ObjectiveGuidance.h"
#include "platform/hud/GuidanceBuilder.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/SirenControl.h"

namespace content {

namespace {
// The minimap: its top left corner under the coins and the hit counter, and its side; the arrow
// stands under the instruction.
constexpr engine::Vector2 kMapCorner{16, -160};
constexpr float kMapSide = 200, kArrowTop = 184;
// The siren button, above the gear selector at the bottom right.
constexpr engine::Vector2 kSirenAt{-24, 312}, kSirenSize{170, 60};
// The guidance switch in the controls panel's card, under the gearbox row.
constexpr engine::Vector2 kSwitchAt{-300, -107};
}  // namespace

engine::Guidance* BuildGamePlayGuidance(const GamePlayHud& hud, const vehicle::StreetLayout& streets,
                                        engine::GameObject* controller) {
  engine::Transform* overlay = hud.dialogues.Timer->transform()->parent();
  engine::Guidance* guidance = engine::GuidanceBuilder::Build(overlay, {0, 1}, kMapCorner, kMapSide, kArrowTop);
  for (const vehicle::Street& street : streets.streets) guidance->minimap->AddStreet(street.from, street.to, street.width);
  controller->AddComponent<ObjectiveGuidance>()->guidance = guidance;

  auto* siren = controller->AddComponent<vehicle::SirenControl>();
  auto* face = Widget<engine::Image>("Siren", overlay, {1, 0}, kSirenAt, kSirenSize);
  face->color = siren->offColor;
  Label("Label", face->transform(), {0.5f, 0.5f}, {0, 0}, kSirenSize, 24, "Siren (J)", engine::TextAnchor::MiddleCenter);
  siren->button = face->gameObject()->AddComponent<engine::Button>();

  if (engine::Transform* card = hud.settingPanel ? hud.settingPanel->transform()->Find("Card") : nullptr)
    GuidanceSwitch::Build(card, {0.5f, 0.5f}, kSwitchAt, guidance);
  return guidance;
}

}  // namespace content
