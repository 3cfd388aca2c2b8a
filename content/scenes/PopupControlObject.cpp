/*
 * Builds one canvas carrying the popup controller, a dialog for each popup in the settings and the
 * loading overlay. The canvas and the controller come first, because both helpers parent their
 * widgets to the one and store what they build in the other. The controller then works through
 * those stored panels, slider and label.
 */
#include "content/scenes/PopupControlObject.h"

#include "content/scenes/MenuParts.h"
#include "content/scenes/Widgets.h"
#include "menus/PopupControl.h"
#include "platform/engine/Text.h"
#include "platform/ui/CanvasGroup.h"

namespace content {

using engine::Transform;

namespace {
// Popups and the loading overlay draw over every screen's own canvas.
constexpr int kPopupCanvasOrder = 50;
const engine::Vector2 kCentre{0.5f, 0.5f};

void BuildPopups(PopupControl& control, Transform* canvas, const MenuSettings& settings) {
  for (size_t i = 0; i < settings.popups.size(); ++i) {
    const MenuSettings::Popup& popup = settings.popups[i];
    const std::string name = engine::Str("Popup ", i + 1);
    engine::GameObject* panel = menu::Dialog(name.c_str(), canvas, {660, 340}, popup.title);
    // The text and button go inside the dialog's child named "Box", so this name must match the
    // one menu::Dialog gives it.
    Transform* box = panel->transform()->Find("Box");
    Label("Text", box, kCentre, {0, 10}, {580, 140}, 28, popup.text, engine::TextAnchor::MiddleCenter);
    engine::Button* ok = menu::Button("OK", box, {0.5f, 0}, {0, 28}, {220, 64}, "OK", menu::kGo);
    // ClosePopup takes no index, so every OK button makes the same call.
    Bind(ok, &control, [](PopupControl& c) { c.ClosePopup(); });
    // The list keeps the settings' order from index 0, while object names count from 1: "Popup 1"
    // is popupPanel[0].
    control.popupPanel.push_back(panel);
  }
}

void BuildLoadingPanel(PopupControl& control, Transform* canvas) {
  engine::Image* panel = menu::Backdrop("LoadingPanel", canvas, menu::kBackground);
  Transform* root = panel->transform();
  menu::Picture("Logo", root, kCentre, {0, 120}, {200, 200}, "Menus/logo");
  auto* slider = Widget<engine::Slider>("Slider", root, kCentre, {0, -60}, {640, 40});
  // The bar only shows progress: clicks go through it to the panel behind.
  slider->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  control.loadingSlider = slider;
  control.loadingText = Label("Text", root, kCentre, {0, -120}, {640, 50}, 32, "", engine::TextAnchor::MiddleCenter);
  control.LoadingPanel = panel->gameObject();
  // Starts hidden; the controller reaches it through the LoadingPanel pointer set above.
  panel->gameObject()->SetActive(false);
}
}  // namespace

void BuildPopupControl(const MenuSettings& settings) {
  Transform* canvas = menu::Canvas("PopupControl", kPopupCanvasOrder);
  auto* control = canvas->gameObject()->AddComponent<PopupControl>();
  BuildPopups(*control, canvas, settings);
  BuildLoadingPanel(*control, canvas);
}

}  // namespace content
