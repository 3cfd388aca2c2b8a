/*
 * Runs the advert preview. Start prepares the progress and the manager, then connects the buttons;
 * after that, control arrives through callbacks. A button press looks up the manager afresh, and a
 * reward comes back through the manager's rewardThisToUser hook to PayReward.
 */
#include "content/scenes/AdsPreviewDirector.h"

#include "ads/AdsManager.h"
#include "platform/engine/Text.h"
#include "progress/SaveData.h"
#include "progress/SceneInitialization.h"
#include "progress/Tarro_SaveLoad.h"

namespace content {

namespace {
// The edge is set first because the request names only the placement, not where the banner goes.
void Banner(AdsManager& ads, BannerPosition edge) {
  ads.bannerPosition = edge;
  ads.ShowThisPlacementAds(Placements::banner);
}
}  // namespace

void AdsPreviewDirector::Start() {
  SceneInitialization::InitializeGame();
  if (AdsManager::instance) {
    AdsManager& ads = *AdsManager::instance;
    // The preview is not the start-up scene: it stays, whatever the consent start-up scheduled.
    ads.CancelInvoke("LoadMainMenu");
    if (!ads.isAdsInitialized) ads.Initialize();
    ads.ShowInterstitial(Placements::gameplay);  // nothing is loaded yet: both get cached
    ads.ShowRewardedVideo();
    // The hook is stored in the manager, which may outlast this director. It holds a Ref and tests
    // it, so a reward that arrives after the director is gone pays nothing.
    engine::Ref<AdsPreviewDirector> self(this);
    ads.rewardThisToUser = [self] {
      if (self) self->PayReward();
    };
  }
  Connect();
  ShowCoins();
}

void AdsPreviewDirector::Connect() {
  using Action = void (*)(AdsManager&);
  // The table points at the button fields, and its lambdas capture nothing, so they convert to
  // plain function pointers. Each listener copies its pointer, since the table ends with this
  // function.
  const std::pair<engine::Ref<engine::Button>*, Action> actions[] = {
      {&bannerTopButton, [](AdsManager& a) { Banner(a, BannerPosition::Top); }},
      {&bannerBottomButton, [](AdsManager& a) { Banner(a, BannerPosition::Bottom); }},
      {&hideBannerButton, [](AdsManager& a) { a.HideBanner(); }},
      {&interstitialButton, [](AdsManager& a) { a.ShowInterstitial(Placements::gameplay); }},
      {&rewardedButton, [](AdsManager& a) { a.ShowThisPlacementAds(Placements::rewarded); }},
      {&consentFormButton, [](AdsManager& a) { a.LoadAndShowConsentForm(); }}};
  for (const auto& [button, action] : actions)
    if (*button) (*button)->onClick.AddListener([act = action] {
        if (AdsManager::instance) act(*AdsManager::instance);
      });
  engine::Ref<engine::GameObject> panel = rectanglePanel;
  // Kept out of the table because it toggles a panel and needs no manager. The listener holds its
  // own Ref to the panel, not this director.
  if (rectangleButton) rectangleButton->onClick.AddListener([panel] {
      if (panel) panel->SetActive(!panel->activeSelf());
    });
}

void AdsPreviewDirector::PayReward() {
  if (!SaveData::Instance) return;
  // The balance rises before the save so that the new amount is written: 25 coins become 35.
  SaveData::Instance->Coins += kCoinsPerReward;
  Tarro_SaveLoad::SaveProgress();
  ShowCoins();
}

void AdsPreviewDirector::ShowCoins() {
  if (coinsLabel) coinsLabel->text = engine::Str("Reward coins: ", SaveData::Instance ? SaveData::Instance->Coins : 0);
}

}  // namespace content
