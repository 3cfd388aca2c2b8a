#pragma once
// The ad manager: the one component through which menus and level play ask for adverts. One
// instance lives for the whole run, kept across scene loads.
#include "ads/Placements.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

/// The single ad manager of the run.
class AdsManager : public engine::MonoBehaviour {
 public:
  /// The live manager; callers test it for absence before asking for an advert.
  static inline engine::Ref<AdsManager> instance;

  /// Asks for the adverts of one placement, in that placement's order of requests.
  void ShowThisPlacementAds(Placements placements);
};
