/*
 * Holds the simulated SDK's state and decides what becomes of each call. Initialize enables kinds
 * and creates the overlay, whose Tick calls move the clock, the consent request and the loads. A
 * load that fills puts up a banner or view that was waiting for it, while full-screen adverts stay
 * in their slot until Show. Results leave through the advert, reward and revenue events, which run
 * listeners in the middle of these methods, so state is mostly updated before an event is raised.
 */
#include "platform/adsdk/AdsSimulation.h"

#include "platform/adsdk/AdsOverlay.h"
#include "platform/adsdk/FullScreenAd.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"

#include <cmath>

namespace adsdk {

using engine::Str;

namespace {
constexpr size_t kRequestsKept = 512;
constexpr std::array kKinds = {AdType::Interstitial, AdType::Banner, AdType::RewardedVideo, AdType::Mrec};

bool Online() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

AdEvent Event(AdType type, AdEventKind kind, std::string_view placement = {}) {
  AdEvent e;
  e.type = type;
  e.kind = kind;
  e.placement = placement;
  return e;
}

std::string Where(bool view, bool top, ViewPosition at) {
  // The closing comma lets the log line run on: "shown at 50 px from the top, ..., for placement
  // ...".
  if (view) return Str(" at ", at.y, " px from the top, ", ToText(at.x), ",");
  return top ? " at the top" : " at the bottom";
}
}  // namespace

AdsSimulation& AdsSimulation::Get() { return *engine::Engine::Instance().EnsureSystem<AdsSimulation>(); }

const SimulationSettings& AdsSimulation::settings() {
  // Loaded at first use and kept until Reset, so one session works with one set of figures.
  if (!settings_) settings_ = SimulationSettings::Load();
  return *settings_;
}

AdsOverlay& AdsSimulation::Overlay() {
  // Made at first need, and made again after Reset has emptied the reference.
  if (!overlay_) overlay_ = AdsOverlay::Create();
  return *overlay_;
}

// Turns the kinds' bits 1, 2, 4 and 8 into slot places 0 to 3. A new kind needs its own case and
// slot, or it would share place 3 with the rectangle.
int AdsSimulation::Index(AdType type) {
  switch (type) {
    case AdType::Interstitial: return 0;
    case AdType::Banner: return 1;
    case AdType::RewardedVideo: return 2;
    case AdType::Mrec: break;
  }
  return 3;
}

AdSlot& AdsSimulation::Slot(AdType type) { return slots_[Index(type)]; }

void AdsSimulation::Record(std::string call) {
  // Drops the oldest call to make room: with 512 kept, the 513th call removes the first.
  if (requests_.size() >= kRequestsKept) requests_.erase(requests_.begin());
  requests_.push_back(std::move(call));
}

// True tells the caller to stop; the warning has then been logged, so callers just return.
bool AdsSimulation::Refused(AdType type, std::string_view call) const {
  if (slots_[Index(type)].initialized) return false;
  engine::Debug::LogWarning(Str("Ads: ", call, " ignored: ", ToText(type), " adverts were not initialised"));
  return true;
}

void AdsSimulation::Initialize(std::string_view appKey, AdTypes types, const std::optional<ConsentFlags>& flags) {
  if (appKey.empty()) {
    engine::Debug::LogError("Ads: Initialize needs an app key; nothing was initialised");
    return;
  }
  const bool again = initialized_;
  initialized_ = true;
  // A repeated call replaces the flags, even with none, while kinds enabled earlier stay enabled.
  consentFlags_ = flags;
  std::string consentText = "no consent flags (non-personalised adverts)";
  if (flags)
    consentText = Str(flags->personalized ? "personalised" : "non-personalised", " adverts",
                      flags->regulatedRegionOptIn ? ", regulated-region opt-in" : "");
  engine::Debug::Log(Str("Ads: ", again ? "initialised again" : "initialised", " for ", KindsText(types), "; ",
                         consentText));
  Overlay();  // its clock drives the loads
  for (AdType t : kKinds) {
    if (!Contains(types, t)) continue;
    AdSlot& slot = Slot(t);
    // Must be set before Cache, which turns away a kind that is not initialised.
    slot.initialized = true;
    if (slot.autoCache) Cache(t);
  }
}

void AdsSimulation::Cache(AdType type) {
  if (Refused(type, "Cache")) return;
  Slot(type).StartLoad(settings().For(type).fillSeconds);
}

bool AdsSimulation::CanShow(AdType type, std::string_view placement) const {
  const AdSlot& slot = slots_[Index(type)];
  if (!slot.loaded()) return false;
  // This const method cannot load the settings. The default rule is a fallback: a slot becomes
  // loaded through Advance, which has fetched the settings by then.
  const PlacementRule rule = settings_ ? settings_->RuleFor(placement) : PlacementRule{};
  if (!rule.enabled) return false;
  // Times are kept by placement, not by kind, so a banner shown there also holds back an
  // interstitial. With minInterval 30 and a last show at 100, the placement opens again at 130;
  // one not yet shown passes at once.
  auto it = lastShown_.find(placement);
  return it == lastShown_.end() || now_ - it->second >= rule.minInterval;
}

bool AdsSimulation::Show(ShowStyle style, std::string_view placement) {
  const AdType type = TypeOf(style);
  if (Refused(type, "Show")) return false;
  if (type == AdType::Banner) {
    // Stored even if nothing can show yet: the call then returns false, and the banner goes up
    // when a later load fills.
    banner_ = {true, false, style == ShowStyle::BannerTop, {}, std::string(placement)};
    // Display may return without drawing, which would leave the previous placement's banner on
    // screen.
    Overlay().HideBanner();
    Display(type, banner_, false);
    return banner_.shown;
  }
  AdSlot& slot = Slot(type);
  std::string cause;
  // CanShow is also false when nothing is loaded, so that case is tested before it to report the
  // right cause.
  if (Overlay().fullScreenShowing()) cause = "another full-screen advert is on screen";
  else if (!slot.loaded()) cause = "no advert is loaded";
  else if (!CanShow(type, placement)) cause = "the placement does not allow it now";
  if (!cause.empty()) {
    engine::Debug::Log(Str("Ads: ", ToText(type), " not shown for placement ", placement, ": ", cause));
    AdEvent failed = Event(type, AdEventKind::ShowFailed, placement);
    failed.cause = cause;
    Raise(failed);
    return false;
  }
  // The slot is emptied and the time noted before Impression raises its events, so a listener that
  // calls back finds the state after this show.
  slot.Consume();
  lastShown_[std::string(placement)] = now_;
  const SimulationSettings& s = settings();
  Overlay().ShowFullScreen(FullScreenAd(type, std::string(placement), s.For(type), s.reward),
                           Str(s.reward.amount, " ", s.reward.currency));
  Impression(type, placement, "");
  return true;
}

bool AdsSimulation::ShowView(AdType type, ViewPosition at, std::string_view placement) {
  if (Refused(type, "ShowView")) return false;
  Wanted& wanted = type == AdType::Mrec ? mrecView_ : bannerView_;
  wanted = {true, false, false, at, std::string(placement)};
  Overlay().HideView(type);
  Display(type, wanted, true);
  return wanted.shown;
}

void AdsSimulation::Hide(AdType type, bool view) {
  Wanted& wanted = type == AdType::Mrec ? mrecView_ : view ? bannerView_ : banner_;
  // Clearing on as well keeps a load that fills later from bringing the advert back.
  wanted.on = wanted.shown = false;
  // Tests the reference instead of calling Overlay, so hiding before anything was shown does not
  // create one.
  if (!overlay_) return;
  if (view || type == AdType::Mrec) overlay_->HideView(type);
  else overlay_->HideBanner();
}

void AdsSimulation::Display(AdType type, Wanted& wanted, bool view) {
  // A wish already shown stops here, so later fills can call this again without a second
  // impression. Setting shown before the events guards against a listener's call in the same way.
  if (!wanted.on || wanted.shown || !CanShow(type, wanted.placement)) return;
  wanted.shown = true;
  lastShown_[wanted.placement] = now_;
  if (view) Overlay().ShowView(type, wanted.at, smartBanners, wanted.placement);
  else Overlay().ShowBanner(wanted.top, smartBanners, wanted.placement);
  Impression(type, wanted.placement, Where(view, wanted.top, wanted.at));
}

void AdsSimulation::Impression(AdType type, std::string_view placement, std::string_view where) {
  engine::Debug::Log(Str("Ads: ", ToText(type), " shown", where, " for placement ", placement));
  // Listeners hear that the advert is shown before they hear what it earned.
  Raise(Event(type, AdEventKind::Shown, placement));
  const SimulationSettings& s = settings();
  revenuePaid.Invoke({type, std::string(placement), s.network, s.For(type).revenue, s.currency});
}

void AdsSimulation::Raise(const AdEvent& event) { adEvent.Invoke(event); }

void AdsSimulation::Advance(AdType type, float dt) {
  AdSlot& slot = Slot(type);
  const KindSettings& s = settings().For(type);
  switch (slot.Advance(dt, s, Online(), cause_)) {
    case LoadOutcome::Filled:
      // A silent precache fill still occupies the slot and still serves the waiting banners below.
      if (!slot.precache() || slot.loadedEventOnPrecache) {
        AdEvent loaded = Event(type, AdEventKind::Loaded);
        loaded.precache = slot.precache();
        Raise(loaded);
      }
      if (type == AdType::Banner) {
        // One fill serves both strip and view, since displaying a banner does not use up the
        // advert. If they name the same placement, the strip's show time counts against the view's
        // interval.
        Display(type, banner_, false);
        Display(type, bannerView_, true);
      }
      if (type == AdType::Mrec) Display(type, mrecView_, true);
      break;
    case LoadOutcome::Failed: {
      AdEvent failed = Event(type, AdEventKind::FailedToLoad);
      failed.cause = cause_;
      Raise(failed);
      // The retry pause is added to the normal fill time: 5 and 2 seconds end the next load after
      // 7. If a listener of the failure has already started a load, StartLoad leaves it as it is.
      if (slot.autoCache) slot.StartLoad(s.retrySeconds + s.fillSeconds);
      break;
    }
    case LoadOutcome::None:
      break;
  }
}

void AdsSimulation::Tick(float dt) {
  // The clock moves first, so banners displayed during this tick are stamped with its new time.
  now_ += dt;
  consent.Advance(dt);
  for (AdType t : kKinds) Advance(t, dt);
}

void AdsSimulation::OnClicked(AdType type, const std::string& placement) {
  engine::Debug::Log(Str("Ads: ", ToText(type), " clicked for placement ", placement));
  Raise(Event(type, AdEventKind::Clicked, placement));
}

void AdsSimulation::OnRewardEarned() {
  const RewardSettings& reward = settings().reward;
  engine::Debug::Log(Str("Ads: rewarded video finished; reward ", reward.amount, " ", reward.currency));
  rewardedVideoFinished.Invoke(reward.amount, reward.currency);
}

void AdsSimulation::OnFullScreenClosed(const FullScreenAd& ad, bool byPlayer) {
  // Rounded to tenths for the log: 4.26 becomes 42.6, then 43, then 4.3.
  const float seconds = std::round(ad.elapsed() * 10.0f) / 10.0f;
  engine::Debug::Log(Str("Ads: ", ToText(ad.type()), " closed ", byPlayer ? "by the player" : "by itself", " after ",
                         seconds, " s"));
  AdEvent closed = Event(ad.type(), AdEventKind::Closed, ad.placement());
  closed.finished = ad.finished();
  Raise(closed);
  // Comes after the closed event, so a listener that switches autoCache off there prevents this
  // load.
  if (Slot(ad.type()).autoCache) Cache(ad.type());
}

void AdsSimulation::Reset() {
  adEvent.RemoveAllListeners();
  rewardedVideoFinished.RemoveAllListeners();
  revenuePaid.RemoveAllListeners();
  consent.Reset();
  smartBanners = false;
  settings_.reset();
  overlay_.Reset();
  slots_ = {};
  banner_ = bannerView_ = mrecView_ = {};
  // Has to go together with the clock: a show time of 100 kept while now_ returns to 0 would block
  // its placement until the clock had passed 100 again.
  lastShown_.clear();
  consentFlags_.reset();
  requests_.clear();
  now_ = 0;
  initialized_ = false;
}

}  // namespace adsdk
