#pragma once
// Every key the game keeps in the preference store, all integers. Code reads and writes preferences
// through these constants, so each key's text and default is named once.
#include "progress/PreferenceKey.h"

#include <span>

/// The registry of preference keys.
class PreferenceKeys {
 public:
  PreferenceKeys() = delete;

  /// Vehicle family of the current career: 0 fire truck, 1 ambulance.
  static constexpr PreferenceKey Mode{"Mode", 0};
  /// Fire truck, levels 1–20: zero-based index of the furthest unlocked level.
  static constexpr PreferenceKey truckf20completed{"truckf20completed", 0};
  /// Fire truck, levels 21–40: zero-based index of the furthest unlocked level.
  static constexpr PreferenceKey truckf40completed{"truckf40completed", 0};
  /// Fire truck, levels 41–60: zero-based index of the furthest unlocked level.
  static constexpr PreferenceKey truckf60completed{"truckf60completed", 0};
  /// Ambulance, levels 1–20: zero-based index of the furthest unlocked level.
  static constexpr PreferenceKey Amb_f20completed{"Amb_f20completed", 0};
  /// Ambulance, levels 21–40: zero-based index of the furthest unlocked level.
  static constexpr PreferenceKey Amb_f40completed{"Amb_f40completed", 0};
  /// Ambulance, levels 41–60: zero-based index of the furthest unlocked level.
  static constexpr PreferenceKey Amb_f60completed{"Amb_f60completed", 0};
  /// Zero-based position of the level being played inside its group.
  static constexpr PreferenceKey crntlevel{"crntlevel", 0};
  /// The player's coins.
  static constexpr PreferenceKey gamecoins{"gamecoins", 0};
  /// 1 once a level has been entered (the menus show their advert only then).
  static constexpr PreferenceKey tamsel{"tamsel", 0};
  /// Steering: 1 wheel, 2 touch buttons, 3 tilt.
  static constexpr PreferenceKey PlayerControl{"PlayerControl", 1};
  /// Gearbox: 1 automatic, 2 manual.
  static constexpr PreferenceKey AutoManual{"AutoManual", 1};
  /// Sound on (1) or off (0); written only.
  static constexpr PreferenceKey gamemusic{"gamemusic", std::nullopt};
  /// The last mode type written; written only.
  static constexpr PreferenceKey modetype{"modetype", std::nullopt};
  /// 1 once the player has accepted the first-run consent dialog.
  static constexpr PreferenceKey IsFirsttime{"IsFirsttime", 0};
  /// Present once the ad manager has run its first-run set-up.
  static constexpr PreferenceKey once{"once", std::nullopt};
  /// Adverts are shown only while this is 1.
  static constexpr PreferenceKey showAds{"showAds", 0};
  /// 1 once the consent form has been dealt with.
  static constexpr PreferenceKey isConsentdFormOpened{"isConsentdFormOpened", 0};
  /// 1 skips the next main-menu interstitial once.
  static constexpr PreferenceKey skipFirstMainMenu{"skipFirstMainMenu", 0};
  /// 1 skips the next gameplay interstitial once.
  static constexpr PreferenceKey skipFirstGamePlay{"skipFirstGamePlay", 0};
  /// 1 skips the next pause interstitial once.
  static constexpr PreferenceKey skipFirstPause{"skipFirstPause", 0};
  /// First-run marker of the ad manager; written only.
  static constexpr PreferenceKey isConsent{"isConsent", std::nullopt};
  /// First-run marker of the ad manager; written only.
  static constexpr PreferenceKey canHitApi{"canHitApi", std::nullopt};
  /// First-run marker of the ad manager; written only.
  static constexpr PreferenceKey mainMenu{"mainMenu", std::nullopt};
  /// First-run marker of the ad manager; written only.
  static constexpr PreferenceKey gamePlay{"gamePlay", std::nullopt};
  /// First-run marker of the ad manager; written only.
  static constexpr PreferenceKey pause{"pause", std::nullopt};
  /// The player's answer to the GDPR dialog (1 yes, 0 no); written only.
  static constexpr PreferenceKey result_gdpr{"result_gdpr", std::nullopt};
  /// The answer as the advertising SDK gets it (1 personalised); the ad manager reads it at start-up.
  static constexpr PreferenceKey result_gdpr_sdk{"result_gdpr_sdk", std::nullopt};

  /// Every key above, in this order.
  static std::span<const PreferenceKey> All();
};
