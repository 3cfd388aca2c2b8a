#pragma once
// The game framework's own advert facade. The game asks for adverts through AdsManager; these
// entry points remain for screens that bind them, and do nothing.
#include "platform/engine/MonoBehaviour.h"

#include <string_view>

/// The framework's advert facade (every call does nothing).
class Tarro_AdsManager : public engine::MonoBehaviour {
 public:
  /// Does nothing.
  void ShowInterstitial(int sequenceID, std::string_view SceneName) { (void)sequenceID, (void)SceneName; }
  /// Does nothing.
  void ShowRewardedVideo(int sequenceID, std::string_view SceneName) { (void)sequenceID, (void)SceneName; }
  /// Does nothing.
  void ShowBanner(int sequenceID, std::string_view SceneName) { (void)sequenceID, (void)SceneName; }
  /// Does nothing.
  void HideBanner() {}
};
