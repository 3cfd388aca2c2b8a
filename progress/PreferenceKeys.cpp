/*
 * Gathers the key constants into one array and hands out a read-only view of it.
 */
#include "progress/PreferenceKeys.h"

#include <array>

std::span<const PreferenceKey> PreferenceKeys::All() {
  // Static storage keeps the view valid after the return. A key added to the class must be added
  // here by hand.
  static constexpr std::array kAll = {
      Mode, truckf20completed, truckf40completed, truckf60completed, Amb_f20completed, Amb_f40completed,
      Amb_f60completed, crntlevel, gamecoins, tamsel, PlayerControl, AutoManual, gamemusic, modetype,
      IsFirsttime, once, showAds, isConsentdFormOpened, skipFirstMainMenu, skipFirstGamePlay, skipFirstPause,
      isConsent, canHitApi, mainMenu, gamePlay, pause, result_gdpr, result_gdpr_sdk};
  return kAll;
}
