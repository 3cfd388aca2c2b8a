/*
 * Forwards the game's static calls to the one AdsSimulation, which holds the state. Most calls
 * first write themselves to the request log, so a call is listed even when the simulation then
 * refuses it. Several targeting and banner options end at that log entry, while the others go on
 * to change a slot, a banner or a view.
 */
#include "platform/adsdk/Ads.h"

#include "platform/adsdk/AdsSimulation.h"
#include "platform/engine/Text.h"

#include <array>

namespace adsdk {

namespace {
constexpr std::array kKinds = {AdType::Interstitial, AdType::Banner, AdType::RewardedVideo, AdType::Mrec};

AdsSimulation& Sim() { return AdsSimulation::Get(); }

// Records a call as "Name(a, b, ...)".
template <typename... Args>
void Record(std::string_view name, const Args&... args) {
  std::string text(name);
  text += '(';
  // The fold visits the arguments from left to right, and first is true just for the first, so a
  // and b give "Name(a, b)".
  bool first = true;
  ((text += (first ? "" : ", ") + engine::Str(args), first = false), ...);
  text += ')';
  Sim().Record(std::move(text));
}

// Keeps missing flags apart from flags that say no: two false flags read "non-personalised", not
// "no consent flags".
std::string ConsentText(const std::optional<ConsentFlags>& consent) {
  if (!consent) return "no consent flags";
  return engine::Str(consent->personalized ? "personalised" : "non-personalised",
                     consent->regulatedRegionOptIn ? ", regulated-region opt-in" : "");
}

// Applies fn to the slot of every kind in types.
template <typename F>
void ForKinds(AdTypes types, F&& fn) {
  for (AdType t : kKinds)
    if (Contains(types, t)) fn(t);
}
}  // namespace

void Ads::Initialize(std::string_view appKey, AdTypes types, std::optional<ConsentFlags> consent) {
  // The app key is left out of the record, so the log shows the kinds and the consent but not the
  // key.
  Record("Initialize", KindsText(types), ConsentText(consent));
  Sim().Initialize(appKey, types, consent);
}

// Reads without recording, so polling it does not push older calls out of the log.
bool Ads::IsInitialized(AdType type) { return Sim().Slot(type).initialized; }
std::optional<ConsentFlags> Ads::consentFlags() { return Sim().consentFlags(); }

void Ads::SetUseSafeArea(bool use) { Record("SetUseSafeArea", use); }
void Ads::SetUserId(std::string_view id) { Record("SetUserId", id); }
void Ads::SetUserAge(int age) { Record("SetUserAge", age); }
void Ads::SetUserGender(Gender gender) { Record("SetUserGender", gender); }
void Ads::SetExtraData(std::string_view key, std::string_view value) { Record("SetExtraData", key, value); }
void Ads::RemoveExtraData(std::string_view key) { Record("RemoveExtraData", key); }

void Ads::SetSmartBanners(bool on) {
  Record("SetSmartBanners", on);
  // Read when a banner is displayed, so one already on screen keeps its width.
  Sim().smartBanners = on;
}

void Ads::SetBannerAnimation(bool on) { Record("SetBannerAnimation", on); }
void Ads::SetTabletBanners(bool on) { Record("SetTabletBanners", on); }
void Ads::SetBannerRotation(int left, int right) { Record("SetBannerRotation", left, right); }

void Ads::SetTriggerOnLoadedOnPrecache(AdTypes types, bool on) {
  Record("SetTriggerOnLoadedOnPrecache", KindsText(types), on);
  // The flag is read as a load fills; an advert that is already loaded raises no late event.
  ForKinds(types, [on](AdType t) { Sim().Slot(t).loadedEventOnPrecache = on; });
}

void Ads::DisableNetwork(std::string_view network, AdTypes types) {
  Record("DisableNetwork", network, KindsText(types));
}

void Ads::SetAutoCache(AdTypes types, bool on) {
  Record("SetAutoCache", KindsText(types), on);
  // Sets the flag without starting a load. The simulation reads it at initialisation, after a
  // failed load and after a full-screen advert closes.
  ForKinds(types, [on](AdType t) { Sim().Slot(t).autoCache = on; });
}

void Ads::SetCustomFilter(std::string_view name, FilterValue value) { Record("SetCustomFilter", name, ToText(value)); }

bool Ads::IsLoaded(AdType type) {
  Record("IsLoaded", type);
  return Sim().Slot(type).loaded();
}

bool Ads::CanShow(AdType type, std::string_view placement) {
  Record("CanShow", type, placement);
  return Sim().CanShow(type, placement);
}

bool Ads::IsPrecache(AdType type) {
  Record("IsPrecache", type);
  return Sim().Slot(type).precache();
}

bool Ads::IsAutoCacheEnabled(AdType type) {
  Record("IsAutoCacheEnabled", type);
  return Sim().Slot(type).autoCache;
}

void Ads::Cache(AdTypes types) {
  Record("Cache", KindsText(types));
  // Each kind is checked by itself: one that was not initialised is skipped with a warning, and
  // the rest still load.
  ForKinds(types, [](AdType t) { Sim().Cache(t); });
}

bool Ads::Show(ShowStyle style, std::string_view placement) {
  Record("Show", style, placement);
  return Sim().Show(style, placement);
}

void Ads::HideBanner() {
  Record("HideBanner");
  // False picks the strip and true the placed view, so hiding one leaves the other on screen.
  Sim().Hide(AdType::Banner, false);
}

bool Ads::ShowBannerView(ViewPosition at, std::string_view placement) {
  Record("ShowBannerView", at.y, at.x, placement);
  return Sim().ShowView(AdType::Banner, at, placement);
}

void Ads::HideBannerView() {
  Record("HideBannerView");
  Sim().Hide(AdType::Banner, true);
}

bool Ads::ShowMrecView(ViewPosition at, std::string_view placement) {
  Record("ShowMrecView", at.y, at.x, placement);
  return Sim().ShowView(AdType::Mrec, at, placement);
}

void Ads::HideMrecView() {
  Record("HideMrecView");
  Sim().Hide(AdType::Mrec, true);
}

engine::Event<const AdEvent&>& Ads::onAdEvent() { return Sim().adEvent; }
engine::Event<double, const std::string&>& Ads::onRewardedVideoFinished() { return Sim().rewardedVideoFinished; }
engine::Event<const AdRevenue&>& Ads::onRevenuePaid() { return Sim().revenuePaid; }

// This is the live log, not a copy: the next recorded call changes it, so copy what must last.
const std::vector<std::string>& Ads::Requests() { return Sim().requests(); }
void Ads::ClearRequests() { Sim().ClearRequests(); }

}  // namespace adsdk
