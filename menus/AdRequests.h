#pragma once
// How the menu screens ask for adverts: through the ad manager's one instance, when there is one.
#include "ads/Placements.h"

/// The menus' advert requests.
class AdRequests {
 public:
  AdRequests() = delete;

  /// Asks the ad manager for placement; nothing happens without an ad manager.
  static void Show(Placements placement);
  /// Asks for the mainmenu placement, but only once a level has been entered ("tamsel" is 1):
  /// the play and career buttons' advert.
  static void ShowAfterFirstLevel();
};
