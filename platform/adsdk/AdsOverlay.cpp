/*
 * Draws the simulated adverts and passes clicks, closings and elapsed time back to AdsSimulation.
 * Create builds the widgets and wires their buttons; the simulation then shows and hides them.
 * Each frame, Update advances the full-screen card first and the simulation's loads after it. A
 * full-screen advert lives in ad_ from ShowFullScreen to CloseFullScreen, and the pause is begun
 * and ended with it.
 */
#include "platform/adsdk/AdsOverlay.h"

#include "platform/adsdk/AdsSimulation.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace adsdk {

using engine::Color;
using engine::Str;
using engine::Vector2;

namespace {
constexpr float kCanvasWidth = engine::Canvas::kReferenceWidth;
constexpr float kCanvasHeight = engine::Canvas::kReferenceHeight;
// Advert sizes in canvas units: a 320 x 32 banner drawn twice as large, a 300 x 250 rectangle.
constexpr Vector2 kBannerSize{640, 64};
constexpr Vector2 kMrecSize{300, 250};
constexpr Color kBannerColor{0.98f, 0.77f, 0.2f, 1};
constexpr Color kMrecColor{0.55f, 0.84f, 0.95f, 1};
constexpr Color kInterstitialColor{0.16f, 0.42f, 0.74f, 1};
constexpr Color kRewardedColor{0.45f, 0.24f, 0.62f, 1};

// Puts a view of size at a screen position: y pixels below the screen's top edge, moved up as
// far as needed to stay on the canvas, aligned left, right or in the middle.
void PlaceView(engine::RectTransform& layout, ViewPosition at, Vector2 size) {
  // Screen positions count upwards from the bottom, so y is flipped: on a screen 1000 pixels high,
  // y 100 becomes 900.
  const float screenY = static_cast<float>(engine::Screen::height() - at.y);
  // The pivot is the view's top left corner, so top must be at least the view's height or its
  // lower part would leave the canvas. For a banner 64 units high, a top of 30 is raised to 64.
  const float top = std::clamp(engine::Canvas::ScreenToCanvas({0, screenY}).y, size.y, kCanvasHeight);
  float x = (kCanvasWidth - size.x) * 0.5f;
  if (at.x == Horizontal::Left) x = 0;
  if (at.x == Horizontal::Right) x = kCanvasWidth - size.x;
  // With both anchors on one point, sizeDelta is the view's real size and the position counts from
  // the canvas's bottom left corner.
  layout.anchorMin = layout.anchorMax = {0, 0};
  layout.pivot = {0, 1};
  layout.sizeDelta = size;
  layout.SetAnchoredPosition({x, top});
}

std::string Caption(AdType type, std::string_view placement) { return Str(ToText(type), " · placement ", placement); }
}  // namespace

AdsOverlay* AdsOverlay::Create() {
  engine::GameObject* go = engine::GameObject::Create("AdsOverlay");
  engine::Object::DontDestroyOnLoad(go);
  go->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
  engine::Transform* root = go->transform();
  auto* overlay = go->AddComponent<AdsOverlay>();
  overlay->banner = BuildStrip("Banner", root, kBannerColor);
  overlay->bannerView = BuildStrip("BannerView", root, kBannerColor);
  overlay->mrec = BuildStrip("Mrec", root, kMrecColor);
  overlay->card = BuildCard(root);
  overlay->consent = BuildConsentForm(root);
  // Comes last because it needs the buttons the builders have just made.
  overlay->Wire();
  return overlay;
}

void AdsOverlay::Wire() {
  // The listeners look up the placement through this reference when clicked, so they report the
  // latest show rather than the state at wiring.
  engine::Ref<AdsOverlay> self(this);
  banner.button->onClick.AddListener([self] {
    if (self) self->Clicked(AdType::Banner, self->bannerPlacement_);
  });
  bannerView.button->onClick.AddListener([self] {
    if (self) self->Clicked(AdType::Banner, self->viewPlacement_);
  });
  mrec.button->onClick.AddListener([self] {
    if (self) self->Clicked(AdType::Mrec, self->mrecPlacement_);
  });
  card.cardButton->onClick.AddListener([self] {
    if (self && self->ad_) self->Clicked(self->ad_->type(), self->ad_->placement());
  });
  card.close->onClick.AddListener([self] {
    // CloseFullScreen reads ad_ without a test, so the test has to be made here.
    if (self && self->ad_) self->CloseFullScreen(true);
  });
  consent.personalised->onClick.AddListener([self] {
    if (self) self->AnswerConsent(true);
  });
  consent.nonPersonalised->onClick.AddListener([self] {
    if (self) self->AnswerConsent(false);
  });
}

void AdsOverlay::ShowBanner(bool top, bool fullWidth, std::string_view placement) {
  bannerPlacement_ = placement;
  const Vector2 edge = top ? Vector2(0.5f, 1.0f) : Vector2(0.5f, 0.0f);
  // One point serves as anchors and pivot, so position 0, 0 puts the strip flush against its edge
  // and centred.
  banner.layout->anchorMin = banner.layout->anchorMax = banner.layout->pivot = edge;
  banner.layout->sizeDelta = {fullWidth ? kCanvasWidth : kBannerSize.x, kBannerSize.y};
  banner.layout->SetAnchoredPosition({0, 0});
  LayOutStrip(banner);
  banner.caption->text = Caption(AdType::Banner, placement);
  banner.root->SetActive(true);
}

void AdsOverlay::HideBanner() { banner.root->SetActive(false); }

void AdsOverlay::ShowView(AdType type, ViewPosition at, bool fullWidth, std::string_view placement) {
  StripWidgets& view = ViewOf(type);
  (type == AdType::Mrec ? mrecPlacement_ : viewPlacement_) = placement;
  Vector2 size = type == AdType::Mrec ? kMrecSize : kBannerSize;
  // Widening is for banners; the rectangle keeps its size. Smart matches neither side test in
  // PlaceView, so the full-width view gets x 0 from the centring formula.
  if (type == AdType::Banner && (fullWidth || at.x == Horizontal::Smart)) size.x = kCanvasWidth;
  PlaceView(*view.layout, at, size);
  LayOutStrip(view);
  view.caption->text = Caption(type, placement);
  view.root->SetActive(true);
}

void AdsOverlay::HideView(AdType type) { ViewOf(type).root->SetActive(false); }

void AdsOverlay::ShowFullScreen(FullScreenAd ad, std::string rewardText) {
  ad_ = std::move(ad);
  rewardText_ = std::move(rewardText);
  card.card->color = ad_->rewarded() ? kRewardedColor : kInterstitialColor;
  card.title->text = ad_->rewarded() ? "Rewarded video" : "Interstitial";
  card.detail->text = Str("Placement: ", ad_->placement());
  // Forgets the last card's figure, so that a countdown starting at 5 is not taken for a 5 left by
  // the previous advert, which would keep the old texts.
  cardSeconds_ = -1;
  // Runs before the card is made visible, so the previous advert's texts do not appear.
  RefreshCard();
  card.root->SetActive(true);
  pause_.Begin();
}

void AdsOverlay::ShowConsentForm() { consent.root->SetActive(true); }

void AdsOverlay::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  // Runs before Tick: if the card closes here and a new load starts, this frame's time already
  // counts towards that load.
  if (ad_) AdvanceFullScreen(dt);
  AdsSimulation::Get().Tick(dt);
}

void AdsOverlay::LateUpdate() { pause_.Keep(); }

void AdsOverlay::AdvanceFullScreen(float dt) {
  pause_.Keep();
  switch (ad_->Advance(dt)) {
    case FullScreenAd::Step::Rewarded:
      // The reward goes out while the card is still up, so listeners hear of it before the closed
      // event.
      AdsSimulation::Get().OnRewardEarned();
      break;
    case FullScreenAd::Step::Ended:
      // Returns past RefreshCard, which reads ad_; closing has just emptied it.
      return CloseFullScreen(false);
    case FullScreenAd::Step::None:
      break;
  }
  RefreshCard();
}

// The card's texts change only when the figure or the state they show changes.
void AdsOverlay::RefreshCard() {
  // The bar moves smoothly between whole seconds, so it is set before the early return for
  // unchanged texts.
  card.progress->SetFillAmount(ad_->progress());
  const int seconds = ad_->secondsToNext();
  if (seconds == cardSeconds_ && ad_->closable() == cardClosable_ && ad_->finished() == cardFinished_) return;
  cardSeconds_ = seconds;
  cardClosable_ = ad_->closable();
  cardFinished_ = ad_->finished();
  if (ad_->rewarded())
    card.countdown->text = cardFinished_ ? Str("Reward earned: ", rewardText_) : Str("Reward in ", seconds, " s");
  else
    card.countdown->text = cardClosable_ ? std::string("You may close this advert") : Str("Close in ", seconds, " s");
  card.closeLabel->text = ad_->rewarded() && !cardFinished_ ? "Skip (no reward)" : "Close";
  card.close->gameObject()->SetActive(cardClosable_);
}

void AdsOverlay::CloseFullScreen(bool byPlayer) {
  // The advert is moved out and ad_ emptied before the simulation is told, so a listener of the
  // closed event can ask for another full-screen advert without being refused for this one.
  const FullScreenAd closed = std::move(*ad_);
  ad_.reset();
  card.root->SetActive(false);
  // Must come before the notification: afterwards it would end the pause of an advert that a
  // listener had just opened.
  pause_.End();
  AdsSimulation::Get().OnFullScreenClosed(closed, byPlayer);
}

void AdsOverlay::AnswerConsent(bool personalised) {
  // Hidden before the answer is passed on, so a form opened in response stays visible.
  consent.root->SetActive(false);
  AdsSimulation::Get().consent.Answer(personalised);
}

void AdsOverlay::Clicked(AdType type, const std::string& placement) const {
  AdsSimulation::Get().OnClicked(type, placement);
}

}  // namespace adsdk
