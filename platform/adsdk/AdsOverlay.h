#pragma once
// The simulated adverts on screen: one canvas above every other, on an object kept across scene
// loads, with a banner strip, a banner view, a rectangle, the full-screen card and the consent
// form. It also drives the SDK's clock: every frame, in real time, so adverts load, count down
// and close while the game's time scale is 0. A full-screen advert pauses the game (GamePause)
// and closes by itself when its time is over, so it never blocks play for good.
#include "platform/adsdk/AdType.h"
#include "platform/adsdk/FullScreenAd.h"
#include "platform/adsdk/GamePause.h"
#include "platform/adsdk/OverlayWidgets.h"
#include "platform/adsdk/ViewPosition.h"
#include "platform/engine/MonoBehaviour.h"

#include <optional>
#include <string>
#include <string_view>

namespace adsdk {

/// The overlay that draws the simulated adverts.
class AdsOverlay final : public engine::MonoBehaviour {
 public:
  /// The overlay canvas draws over (and takes clicks before) canvases of lower order.
  static constexpr int kSortingOrder = 1000;

  /// Makes the overlay ("AdsOverlay", kept across scene loads) with every advert hidden.
  static AdsOverlay* Create();

  /// Shows the banner strip at the top or bottom edge, full width or 640 units wide.
  void ShowBanner(bool top, bool fullWidth, std::string_view placement);
  /// Hides the banner strip.
  void HideBanner();
  /// Shows the banner view (type Banner) or the rectangle (type Mrec) at a screen position.
  void ShowView(AdType type, ViewPosition at, bool fullWidth, std::string_view placement);
  /// Hides the banner view or the rectangle.
  void HideView(AdType type);
  /// True while an interstitial or a rewarded video covers the screen.
  bool fullScreenShowing() const { return ad_.has_value(); }
  /// Covers the screen with ad's card and pauses the game until it closes.
  void ShowFullScreen(FullScreenAd ad, std::string rewardText);
  /// Shows the consent form.
  void ShowConsentForm();

  /// Advances the advert on show, then the SDK's loads and requests, by the frame's real time.
  void Update() override;
  /// Holds the pause against a time scale the game set after Update (in a routine, say).
  void LateUpdate() override;

  /// The banner strip, the banner view and the rectangle.
  StripWidgets banner, bannerView, mrec;
  /// The full-screen card.
  CardWidgets card;
  /// The consent form.
  ConsentWidgets consent;

 private:
  void Wire();
  void AdvanceFullScreen(float dt);
  void RefreshCard();
  void CloseFullScreen(bool byPlayer);
  void AnswerConsent(bool personalised);
  void Clicked(AdType type, const std::string& placement) const;
  StripWidgets& ViewOf(AdType type) { return type == AdType::Mrec ? mrec : bannerView; }

  std::optional<FullScreenAd> ad_;
  GamePause pause_;
  std::string rewardText_;                                // what the finished video's card says
  std::string bannerPlacement_, viewPlacement_, mrecPlacement_;  // for the strips' click events
  int cardSeconds_ = -1;                                  // the countdown's figure on show
  bool cardClosable_ = false, cardFinished_ = false;      // the card's state on show
};

}  // namespace adsdk
