#pragma once
// The kinds of advert the simulated SDK serves, and the ways a game asks to show them. Kinds are
// bits, so that a set of kinds (what to initialise, which networks to disable) is one integer.
#include <string>
#include <string_view>

namespace adsdk {

/// An advert kind.
enum class AdType : int { Interstitial = 1, Banner = 2, RewardedVideo = 4, Mrec = 8 };

/// A set of advert kinds, as the bits of AdType; one kind converts to the set of it.
struct AdTypes {
  /// The kinds' bits.
  int bits = 0;
  constexpr AdTypes() = default;
  constexpr AdTypes(AdType type) : bits(static_cast<int>(type)) {}
  constexpr explicit AdTypes(int kinds) : bits(kinds) {}
};

/// Every kind.
inline constexpr AdTypes kAllAdTypes{1 | 2 | 4 | 8};

/// The union of two sets.
constexpr AdTypes operator|(AdTypes a, AdTypes b) { return AdTypes(a.bits | b.bits); }
/// The set of two kinds.
constexpr AdTypes operator|(AdType a, AdType b) { return AdTypes(a) | AdTypes(b); }
/// True when set holds t.
constexpr bool Contains(AdTypes set, AdType t) { return (set.bits & static_cast<int>(t)) != 0; }

/// How an advert is asked for: one of the full-screen kinds, or the banner at a screen edge.
enum class ShowStyle { Interstitial, BannerTop, BannerBottom, RewardedVideo };

/// The kind a show style shows.
AdType TypeOf(ShowStyle style);
/// The kind's name in log lines ("interstitial", "banner", "rewarded video", "rectangle").
std::string_view ToText(AdType type);
/// The style's name in log lines ("banner at the top", ...).
std::string_view ToText(ShowStyle style);
/// The kinds of a set, comma separated ("interstitial, banner"); "nothing" for none.
std::string KindsText(AdTypes set);

}  // namespace adsdk
