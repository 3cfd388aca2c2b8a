#pragma once
// The consent manager of the simulated SDK: it asks (without a network) whether the player is
// where consent is needed, loads a consent form, shows it, and reports the player's answer.
// Outcomes arrive as events from the SDK's clock; no connection, a timeout (data/adsdk.json,
// "consent") or a failing form load are reported with their cause. Calls are recorded with the
// SDK's others (Ads::Requests).
#include "platform/adsdk/Consent.h"
#include "platform/engine/Event.h"

#include <string>
#include <string_view>

namespace adsdk {

/// The consent manager's calls (all static).
class ConsentManager {
 public:
  ConsentManager() = delete;

  /// Asks for the player's consent information with the game's app key, whether the player is
  /// under age, and the SDK's name and version; the answer is onConsentInfoUpdated or
  /// onConsentInfoUpdateFailed.
  static void RequestConsentInfoUpdate(std::string_view appKey, bool underAge, std::string_view sdkName,
                                       std::string_view sdkVersion);
  /// Loads a consent form: onConsentFormLoaded or onConsentFormLoadFailed.
  static void LoadConsentForm();
  /// Loads a consent form and shows it once loaded if the player must answer.
  static void LoadAndShowConsentFormIfRequired();
  /// Shows a loaded form; false, with a warning, when it is not the loaded one.
  static bool ShowConsentForm(ConsentForm form);
  /// True while a form is on screen.
  static bool IsConsentFormShowing();
  /// What the consent manager knows of the player.
  static Consent consent();

  /// The consent information arrived.
  static engine::Event<const Consent&>& onConsentInfoUpdated();
  /// The consent information request failed, with its cause.
  static engine::Event<const std::string&>& onConsentInfoUpdateFailed();
  /// A form loaded.
  static engine::Event<ConsentForm>& onConsentFormLoaded();
  /// A form failed to load, with its cause.
  static engine::Event<const std::string&>& onConsentFormLoadFailed();
  /// The player answered the form and it closed.
  static engine::Event<const Consent&>& onConsentFormDismissed();
};

}  // namespace adsdk
