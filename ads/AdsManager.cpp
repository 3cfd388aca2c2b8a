#include "ads/AdsManager.h"

void AdsManager::ShowThisPlacementAds(Placements placements) { (void)placements; }
