#pragma once
// The simulated advertising SDK behind the Ads and ConsentManager calls: the settings table, one
// cache per advert kind, the banners and views a game wants on screen, placement rules, the
// consent manager, the events, and the log of the calls a game made. Nothing goes to a network:
// loads fill or fail by the settings, the seed and the engine's internet reachability. It is a
// frame participant only to be reset with the engine; its clock is driven by the overlay.
#include "platform/adsdk/AdEvent.h"
#include "platform/adsdk/AdSlot.h"
#include "platform/adsdk/AdType.h"
#include "platform/adsdk/Consent.h"
#include "platform/adsdk/ConsentSimulation.h"
#include "platform/adsdk/SimulationSettings.h"
#include "platform/adsdk/ViewPosition.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adsdk {

class AdsOverlay;
class FullScreenAd;

/// The state of the simulated SDK for one session.
class AdsSimulation final : public engine::EngineSystem {
 public:
  /// The session's simulation (joins the engine on first use).
  static AdsSimulation& Get();

  /// Raised for every advert event.
  engine::Event<const AdEvent&> adEvent;
  /// Raised once when a rewarded video runs to its end: the amount and what it counts.
  engine::Event<double, const std::string&> rewardedVideoFinished;
  /// Raised with the revenue report of every impression.
  engine::Event<const AdRevenue&> revenuePaid;
  /// The consent manager.
  ConsentSimulation consent;
  /// Banner strips span the screen's width.
  bool smartBanners = false;

  /// The settings table, read at the first use in a session.
  const SimulationSettings& settings();
  /// The overlay that draws the adverts, made on first use.
  AdsOverlay& Overlay();
  /// The cache of one kind.
  AdSlot& Slot(AdType type);
  /// The consent flags of the last initialisation.
  const std::optional<ConsentFlags>& consentFlags() const { return consentFlags_; }

  /// Enables the kinds of types (those caching by themselves start loading) with the consent flags.
  void Initialize(std::string_view appKey, AdTypes types, const std::optional<ConsentFlags>& flags);
  /// Starts a load of type unless one is under way or the kind was not initialised.
  void Cache(AdType type);
  /// True when an advert of type is loaded and placement allows it now.
  bool CanShow(AdType type, std::string_view placement) const;
  /// Shows an advert in style for placement; false (and, for full-screen kinds, a ShowFailed
  /// event) when none is ready. A banner asked for before it loads shows once it does.
  bool Show(ShowStyle style, std::string_view placement);
  /// Shows the banner view (type Banner) or the rectangle (type Mrec) at a screen position, now or
  /// once loaded.
  bool ShowView(AdType type, ViewPosition at, std::string_view placement);
  /// Hides the banner strip (type Banner) or a view.
  void Hide(AdType type, bool view);

  /// Records a call a game made (for its order of requests).
  void Record(std::string call);
  /// The calls a game made this session, oldest first (the last 512).
  const std::vector<std::string>& requests() const { return requests_; }
  /// Forgets the recorded calls.
  void ClearRequests() { requests_.clear(); }

  /// The SDK's clock: loads and consent requests advance by dt real seconds.
  void Tick(float dt);
  /// From the overlay: the player clicked an advert.
  void OnClicked(AdType type, const std::string& placement);
  /// From the overlay: a rewarded video ran to its end.
  void OnRewardEarned();
  /// From the overlay: a full-screen advert closed.
  void OnFullScreenClosed(const FullScreenAd& ad, bool byPlayer);

  void Reset() override;

 private:
  // A banner or view a game asked for: shown once the kind's advert is loaded.
  struct Wanted {
    bool on = false;
    bool shown = false;
    bool top = false;       // the banner strip: at the top edge
    ViewPosition at;        // views: where
    std::string placement;
  };
  static int Index(AdType type);
  bool Refused(AdType type, std::string_view call) const;
  void Raise(const AdEvent& event);
  void Impression(AdType type, std::string_view placement, std::string_view where);
  void Display(AdType type, Wanted& wanted, bool view);
  void Advance(AdType type, float dt);

  std::optional<SimulationSettings> settings_;
  engine::Ref<AdsOverlay> overlay_;
  std::array<AdSlot, 4> slots_;
  Wanted banner_, bannerView_, mrecView_;
  std::map<std::string, double, std::less<>> lastShown_;  // real time of a placement's last advert
  std::optional<ConsentFlags> consentFlags_;
  std::vector<std::string> requests_;
  std::string cause_;  // scratch for load outcomes
  double now_ = 0;     // real seconds of SDK clock this session
  bool initialized_ = false;
};

}  // namespace adsdk
