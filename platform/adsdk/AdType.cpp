/*
 * Reduces show styles to advert kinds, and turns kinds, styles and sets of kinds into words for
 * log lines.
 */
#include "platform/adsdk/AdType.h"

#include <array>
#include <string>

namespace adsdk {

AdType TypeOf(ShowStyle style) {
  switch (style) {
    case ShowStyle::Interstitial: return AdType::Interstitial;
    case ShowStyle::RewardedVideo: return AdType::RewardedVideo;
    case ShowStyle::BannerTop:
    case ShowStyle::BannerBottom: break;
  }
  // Both banner styles end here, so the edge is lost; a caller that needs it must keep the style.
  return AdType::Banner;
}

std::string_view ToText(AdType type) {
  switch (type) {
    case AdType::Interstitial: return "interstitial";
    case AdType::Banner: return "banner";
    case AdType::RewardedVideo: return "rewarded video";
    case AdType::Mrec: return "rectangle";
  }
  return "advert";
}

std::string_view ToText(ShowStyle style) {
  switch (style) {
    case ShowStyle::Interstitial: return "interstitial";
    case ShowStyle::BannerTop: return "banner at the top";
    case ShowStyle::BannerBottom: return "banner at the bottom";
    case ShowStyle::RewardedVideo: return "rewarded video";
  }
  return "advert";
}

std::string KindsText(AdTypes set) {
  // The text follows this order, however the set was built: bits 6 give "banner, rewarded video".
  static constexpr std::array kKinds = {AdType::Interstitial, AdType::Banner, AdType::RewardedVideo, AdType::Mrec};
  std::string out;
  for (AdType t : kKinds)
    if (Contains(set, t)) out += (out.empty() ? "" : ", ") + std::string(ToText(t));
  // Bits that match no kind add no text, so a set of such bits alone also reads "nothing".
  return out.empty() ? "nothing" : out;
}

}  // namespace adsdk
