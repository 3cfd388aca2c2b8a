/*
 * Builds the driver's controls and read-outs in two places: the touch controls under canvas, the
 * dashboard under overlay. The stored gearbox preference is read once, while building, and the hud
 * keeps pointers to the controls so that other code can switch them later.
 */
#include "content/gameplay/DrivingHud.h"

#include "content/scenes/Widgets.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/TouchControlsBuilder.h"
#include "platform/vehicle/VehicleDashboard.h"
#include "progress/PreferenceKeys.h"

namespace content {

namespace {
// "AutoManual" for the manual gearbox.
constexpr int kManual = 2;
// The dashboard: a dark chip at the bottom middle, between the steering controls and the pedals.
constexpr engine::Vector2 kBottom{0.5f, 0}, kLeft{0, 0.5f}, kRight{1, 0.5f};
constexpr engine::Vector2 kChipSize{460, 52};
constexpr int kFont = 28;
const engine::Color kChip{0.05f, 0.06f, 0.08f, 0.6f};
}  // namespace

void BuildDrivingHud(GamePlayHud& hud, engine::Transform* canvas, engine::Transform* overlay) {
  vehicle::TouchControls* touch = vehicle::TouchControlsBuilder::Build(canvas);
  // Any stored value other than kManual gives the automatic gearbox.
  if (PreferenceKeys::AutoManual.Get() == kManual)
    touch->ManualGear();
  else
    touch->AutomaticGear();
  hud.touchControls = touch;
  hud.touchRoot = touch->gameObject();

  auto* chip = Widget<engine::Image>("Dashboard", overlay, kBottom, {0, 14}, kChipSize);
  chip->color = kChip;
  // The chip is only a backdrop, so it must not catch touches meant for controls beneath it.
  chip->raycastTarget = false;
  auto* dashboard = chip->gameObject()->AddComponent<vehicle::VehicleDashboard>();
  engine::Transform* t = chip->transform();
  dashboard->speedLabel = Label("Speed", t, kLeft, {18, 0}, {230, 44}, kFont, "Speed: 0 km/h", engine::TextAnchor::MiddleLeft);
  dashboard->gearLabel = Label("Gear", t, kRight, {-18, 0}, {210, 44}, kFont, "Gear: 1 (auto)", engine::TextAnchor::MiddleRight);
}

}  // namespace content
