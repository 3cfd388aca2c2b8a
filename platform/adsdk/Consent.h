#pragma once
// The player's consent to personalised adverts as the consent manager knows it, and the handle of
// a loaded consent form.
#include <string_view>

namespace adsdk {

/// What the player has agreed to.
enum class ConsentStatus { Unknown, NonPersonalized, Personalized };

/// The consent manager's view of the player.
struct Consent {
  /// The player's answer so far.
  ConsentStatus status = ConsentStatus::Unknown;
  /// The player is where the law asks for consent before personalised adverts.
  bool regulatedRegion = false;

  /// True when the player agreed to personalised adverts.
  bool personalized() const { return status == ConsentStatus::Personalized; }
  /// True when the form must be shown: a regulated region and no answer yet.
  bool formRequired() const { return regulatedRegion && status == ConsentStatus::Unknown; }
};

/// The consent a game passes at initialisation.
struct ConsentFlags {
  /// The player opted in where the law asks for consent.
  bool regulatedRegionOptIn = false;
  /// The player allows personalised adverts.
  bool personalized = false;
};

/// A consent form the consent manager has loaded; it can be shown once.
struct ConsentForm {
  /// Which load produced it (1, 2, ...).
  int id = 0;
};

/// The status's name in log lines ("personalised", "non-personalised", "unknown").
std::string_view ToText(ConsentStatus status);

}  // namespace adsdk
