/*
 * Builds the advert manager and, for the start-up scene, the canvas with its two panels.
 * BuildAdsManager loads the settings once and uses them twice: BuildManager copies them into the
 * manager, and BuildConsentPanel takes the privacy address for GDPR. Both panels are switched off
 * as they are built, then handed over through the manager's consentPanel and loadingPanel fields.
 */
#include "content/scenes/AdsManagerObject.h"

#include "ads/AdsManager.h"
#include "ads/GDPR.h"
#include "content/scenes/AdsManagerSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace content {

namespace w = engine::widgets;
using engine::Color;
using engine::Transform;
using engine::Vector2;

namespace {
// Above the start-up scene's own canvases, below the adverts' overlay.
constexpr int kPanelsSortingOrder = 100;
// Anchors are fractions of the parent with y upwards: {0.5, 1} is the middle of the top edge, so
// an offset of {0, -40} from kTop lies below that edge.
constexpr Vector2 kMiddle{0.5f, 0.5f}, kTop{0.5f, 1.0f}, kBottom{0.5f, 0.0f};
constexpr Vector2 kScreen{1280, 720};
constexpr Color kNight{0.07f, 0.1f, 0.16f, 1};
// The panels' own fill: the start-up scene's logo and loading bar show through, the panels' status
// lines sit below them.
constexpr Color kClear{0, 0, 0, 0};
constexpr Vector2 kStatusLine{0, 40};
constexpr Color kCard{0.95f, 0.95f, 0.93f, 1};
constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};

// The question the consent panel asks without internet, and its three buttons, on a card over a
// backdrop that hides the start-up scene while the question is open.
void BuildQuestion(GDPR& gdpr, Transform* panel) {
  constexpr Vector2 kCardSize{820, 440};
  // The card itself is clear and only groups the pieces; the visible surface is its child Face, of
  // the same size. Hiding the card therefore hides the backdrop, texts and buttons together.
  engine::Image* card = w::Panel("MainPanel", panel, kMiddle, {0, 0}, kCardSize, kClear);
  Transform* c = card->transform();
  w::Panel("Backdrop", c, kMiddle, {0, 0}, kScreen, kNight)->raycastTarget = false;
  w::Panel("Face", c, kMiddle, {0, 0}, kCardSize, kCard)->raycastTarget = false;
  w::Label("Title", c, kTop, {0, -40}, {760, 60}, 40, "Before you play")->color = kInk;
  w::Label("Question", c, kTop, {0, -120}, {740, 140}, 24,
           "Sirens is free because it shows adverts. May our advertising partners use data about "
           "your device to choose the adverts you see?")
      ->color = kInk;
  // The two answers mirror each other about the card's middle: 260 wide and centred at -150 and
  // 150, they leave a gap of 40.
  gdpr.yesButton = w::LabelledButton("Yes", c, kBottom, {-150, 100}, {260, 72}, {0.16f, 0.55f, 0.3f, 1}, "Yes", 30);
  gdpr.noButton = w::LabelledButton("No", c, kBottom, {150, 100}, {260, 72}, {0.62f, 0.2f, 0.18f, 1}, "No", 30);
  gdpr.privacyPolicyButton =
      w::LabelledButton("PrivacyPolicy", c, kBottom, {0, 24}, {300, 44}, {0, 0, 0, 0}, "Privacy policy", 22);
  // The button's fill has alpha 0, so only its text shows, coloured here like a link. The text is
  // reached by name, so this relies on LabelledButton making a child "Label" that carries a Text.
  gdpr.privacyPolicyButton->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>()->color =
      {0.15f, 0.35f, 0.75f, 1};
  gdpr.mainPanel = card;
  // Only the question is switched off here. The status line belongs to the outer panel, so it can
  // show while the question stays closed.
  card->gameObject()->SetActive(false);
}

engine::GameObject* BuildConsentPanel(Transform* canvas, const AdsManagerSettings& settings) {
  engine::Image* panel = w::Fill("ConsentPanel", canvas, kClear);
  w::Label("Status", panel->transform(), kBottom, kStatusLine, {800, 60}, 28, "Checking your connection...");
  auto* gdpr = panel->gameObject()->AddComponent<GDPR>();
  gdpr->privacyPolicyUrl = settings.privacyPolicyUrl;
  BuildQuestion(*gdpr, panel->transform());
  panel->gameObject()->SetActive(false);
  return panel->gameObject();
}

// Shares the consent panel's status position and text size, so the line keeps its place if one
// panel follows the other.
engine::GameObject* BuildLoadingPanel(Transform* canvas) {
  engine::Image* panel = w::Fill("LoadingPanel", canvas, kClear);
  w::Label("Text", panel->transform(), kBottom, kStatusLine, {800, 60}, 28, "Loading...");
  panel->gameObject()->SetActive(false);
  return panel->gameObject();
}

AdsManager* BuildManager(const AdsManagerSettings& settings) {
  auto* manager = engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
  settings.ApplyTo(*manager);
  return manager;
}
}  // namespace

void BuildAdsManager() {
  const AdsManagerSettings settings = AdsManagerSettings::Load();
  AdsManager* manager = BuildManager(settings);
  engine::GameObject* canvas = engine::GameObject::Create("AdsCanvas");
  canvas->AddComponent<engine::Canvas>()->sortingOrder = kPanelsSortingOrder;
  manager->consentPanel = BuildConsentPanel(canvas->transform(), settings);
  manager->loadingPanel = BuildLoadingPanel(canvas->transform());
}

// Assigns neither consentPanel nor loadingPanel, unlike BuildAdsManager.
AdsManager* BuildAdsManagerWithoutPanels() { return BuildManager(AdsManagerSettings::Load()); }

}  // namespace content
