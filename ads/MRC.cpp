/*
 * Swaps the banner for the rectangle; closing removes the rectangle but does not restore the
 * banner.
 */
#include "ads/MRC.h"

#include "ads/AdsManager.h"

void MRC::OnEnable() {
  if (!AdsManager::instance) return;
  AdsManager::instance->HideBanner();
  AdsManager::instance->ShowThisPlacementAds(Placements::mrec);
}

void MRC::OnDisable() {
  if (AdsManager::instance) AdsManager::instance->HideMrecView();
}
