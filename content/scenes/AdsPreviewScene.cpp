/*
 * Lays out the advert preview on one canvas and wires it to its director. BuildButtons fills the
 * director's button fields through references, while the panel and the coin label are assigned
 * from return values. The director connects whatever it finds when it starts, so the fields must
 * be set during the build.
 */
#include "content/scenes/AdsPreviewScene.h"

#include "ads/AdsManager.h"
#include "ads/MRC.h"
#include "content/scenes/AdsManagerObject.h"
#include "content/scenes/AdsPreviewDirector.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace content {

namespace w = engine::widgets;
using engine::Color;
using engine::Transform;
using engine::Vector2;

namespace {
constexpr Vector2 kTopLeft{0, 1}, kMiddle{0.5f, 0.5f}, kTop{0.5f, 1}, kRight{1, 0.5f};
constexpr Color kButton{0.2f, 0.3f, 0.45f, 1};

// The column of buttons, top to bottom, left of the screen.
void BuildButtons(AdsPreviewDirector& director, Transform* root) {
  struct Entry {
    const char* name;
    const char* label;
    // A reference, so assigning through a const Entry still fills the director's own field.
    engine::Ref<engine::Button>& slot;
  };
  const Entry entries[] = {{"BannerTop", "Banner at the top", director.bannerTopButton},
                           {"BannerBottom", "Banner at the bottom", director.bannerBottomButton},
                           {"HideBanner", "Hide the banner", director.hideBannerButton},
                           {"Interstitial", "Interstitial", director.interstitialButton},
                           {"Rewarded", "Rewarded video", director.rewardedButton},
                           {"Rectangle", "Panel with a rectangle", director.rectangleButton},
                           {"ConsentForm", "Consent form", director.consentFormButton}};
  // Steps of 66 leave 10 between buttons 56 high. The seven entries run from -130 down to -526; an
  // eighth would land at -592.
  float y = -130;
  for (const Entry& e : entries) {
    e.slot = w::LabelledButton(e.name, root, kTopLeft, {40, y}, {320, 56}, kButton, e.label, 22);
    y -= 66;
  }
}

// A pause-like panel that holds the rectangular advert while it is open.
engine::GameObject* BuildRectanglePanel(Transform* root) {
  // Anchored to the middle of the right edge, where a negative x moves the panel inwards, away
  // from the column of buttons on the left.
  engine::Image* panel = w::Panel("RectanglePanel", root, kRight, {-40, -20}, {520, 400}, {0.1f, 0.12f, 0.18f, 0.92f});
  w::Label("Title", panel->transform(), kTop, {0, -30}, {480, 50}, 32, "Paused");
  w::Label("Note", panel->transform(), kTop, {0, -90}, {480, 80}, 20,
           "While this panel is open the banner makes way for a rectangular advert.");
  // MRC sits on the panel's own object, so the rectangle button, by switching that object,
  // switches the advert's component too. The panel starts closed, which makes the first press open
  // it.
  panel->gameObject()->AddComponent<MRC>();
  panel->gameObject()->SetActive(false);
  return panel->gameObject();
}
}  // namespace

void BuildAdsPreviewScene() {
  // The manager of the run, or one for the preview when the scene is started directly.
  if (!AdsManager::instance) BuildAdsManagerWithoutPanels();
  engine::GameObject* canvas = engine::GameObject::Create("Preview");
  canvas->AddComponent<engine::Canvas>();
  Transform* root = canvas->transform();
  w::Fill("Backdrop", root, {0.36f, 0.55f, 0.72f, 1})->raycastTarget = false;
  w::Label("Title", root, kTop, {0, -70}, {900, 60}, 40, "Advert preview");
  auto* director = canvas->AddComponent<AdsPreviewDirector>();
  BuildButtons(*director, root);
  director->rectanglePanel = BuildRectanglePanel(root);
  // Left empty here because the director's ShowCoins writes the text once the progress has been
  // loaded.
  director->coinsLabel = w::Label("Coins", root, kMiddle, {0, -40}, {400, 40}, 26, "");
}

}  // namespace content
