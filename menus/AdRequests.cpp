/*
 * Passes the menus' advert requests to the ad manager, one of them only when "tamsel" is 1.
 */
#include "menus/AdRequests.h"

#include "ads/AdsManager.h"
#include "progress/PreferenceKeys.h"

void AdRequests::Show(Placements placement) {
  if (AdsManager::instance) AdsManager::instance->ShowThisPlacementAds(placement);
}

void AdRequests::ShowAfterFirstLevel() {
  if (PreferenceKeys::tamsel.Get() == 1) Show(Placements::mainmenu);
}
