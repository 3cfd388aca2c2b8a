#pragma once
// Runs the advert preview, a developer scene: its buttons ask the ad manager for each placement
// (banner at either edge, an interstitial, a rewarded video, the rectangle's panel, the consent
// form), and finished rewarded videos pay reward coins into the saved progress.
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace content {

/// The preview's own behaviour, wired by the scene builder.
class AdsPreviewDirector : public engine::MonoBehaviour {
 public:
  /// Reward coins a finished rewarded video pays in the preview.
  static constexpr int kCoinsPerReward = 10;

  /// The preview's buttons.
  engine::Ref<engine::Button> bannerTopButton, bannerBottomButton, hideBannerButton, interstitialButton,
      rewardedButton, rectangleButton, consentFormButton;
  /// The panel whose rectangular advert the rectangle button opens and closes.
  engine::Ref<engine::GameObject> rectanglePanel;
  /// The reward coins in the saved progress.
  engine::Ref<engine::Text> coinsLabel;

  /// Loads the progress, initialises the advertising SDK, caches the full-screen adverts, binds the
  /// reward hook and connects the buttons.
  void Start() override;

 private:
  void Connect();
  void PayReward();
  void ShowCoins();
};

}  // namespace content
