/*
 * Lays out the consent screen: camera, canvas, backdrop and logo, then one Tarro_ConsentScript
 * with a dialog under it. The dialog's box holds the text and four buttons, which have no logic of
 * their own and pass their clicks to that one component. The component has its links and next
 * scene's name before a button is bound.
 */
#include "content/scenes/ConsentScene.h"

#include "content/scenes/MenuLinks.h"
#include "content/scenes/MenuParts.h"
#include "content/scenes/Widgets.h"
#include "menus/Tarro_ConsentScript.h"

namespace content {

using engine::Transform;

void BuildConsentScene() {
  const MenuLinks links = MenuLinks::Load();
  menu::SceneCamera();
  Transform* canvas = menu::Canvas("Consent UI");
  menu::ScreenBackdrop(canvas);
  menu::Picture("Logo", canvas, {0.5f, 0.5f}, {0, 120}, {200, 200}, "Menus/logo");

  // The dialog is the consent object's first child.
  auto* consent = Filling<Tarro_ConsentScript>("Consent", canvas);
  consent->PrivacyPolicyLink = links.privacyPolicy;
  consent->TermConditionsLink = links.termsConditions;
  consent->SplashScreen = "SplashScreen";
  // Keep this the first thing built under the consent object; a child added earlier would take the
  // dialog's place.
  engine::GameObject* dialog = menu::Dialog("Dialog", consent->transform(), {820, 420}, "Before you play");
  // Found by name, so the layout below depends on menu::Dialog calling its inner panel "Box".
  Transform* box = dialog->transform()->Find("Box");
  Label("Text", box, {0.5f, 0.5f}, {0, 40}, {740, 150}, 26,
        "Sirens keeps your progress and settings on this computer and shows simulated adverts. "
        "Please read our privacy policy and terms, then accept to play.",
        engine::TextAnchor::MiddleCenter);
  // Both button rows sit at x -150 and 150; with widths of 260 that leaves 40 between neighbours.
  const engine::Vector2 bottom{0.5f, 0};
  Bind(menu::Button("Privacy", box, bottom, {-150, 110}, {260, 56}, "Privacy policy", menu::kQuiet, 24), consent,
       [](Tarro_ConsentScript& c) { c.openPrivacyPolicy(); });
  Bind(menu::Button("Terms", box, bottom, {150, 110}, {260, 56}, "Terms", menu::kQuiet, 24), consent,
       [](Tarro_ConsentScript& c) { c.openTermPolicy(); });
  Bind(menu::Button("No", box, bottom, {-150, 28}, {260, 64}, "Decline", menu::kQuiet), consent,
       [](Tarro_ConsentScript& c) { c.No(); });
  Bind(menu::Button("Yes", box, bottom, {150, 28}, {260, 64}, "Accept", menu::kGo), consent,
       [](Tarro_ConsentScript& c) { c.Yes(); });
}

}  // namespace content
