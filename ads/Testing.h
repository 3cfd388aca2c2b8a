#pragma once
// Button handlers of the framework's advert test panel. The panel's buttons are bound to them;
// they do nothing (the AdsPreview scene is where adverts are tried out).
#include "platform/engine/MonoBehaviour.h"

/// The advert test panel's handlers (every one does nothing).
class Testing : public engine::MonoBehaviour {
 public:
  /// Does nothing.
  void ShowInterstitial() {}
  /// Does nothing.
  void ShowBanner() {}
  /// Does nothing.
  void HideBanner() {}
  /// Does nothing.
  void ShowMerc() {}
  /// Does nothing.
  void HideMerc() {}
  /// Does nothing.
  void ShowRewarded() {}
};
