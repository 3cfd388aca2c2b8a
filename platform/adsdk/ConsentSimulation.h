#pragma once
// The simulated consent manager's state: the consent information request under way (answered,
// timed out, or failed for want of a connection), the form load under way, the loaded form and
// whether it shows, and what the player answered. Outcomes are events raised from the SDK's clock.
#include "platform/adsdk/Consent.h"
#include "platform/adsdk/SimulationSettings.h"
#include "platform/engine/Event.h"

#include <string>

namespace adsdk {

/// The consent manager inside the simulated SDK.
class ConsentSimulation {
 public:
  /// The consent information arrived.
  engine::Event<const Consent&> infoUpdated;
  /// The consent information request failed, with its cause.
  engine::Event<const std::string&> infoUpdateFailed;
  /// A consent form loaded.
  engine::Event<ConsentForm> formLoaded;
  /// A consent form failed to load, with its cause.
  engine::Event<const std::string&> formLoadFailed;
  /// The player answered the form and it closed; the consent as it now stands.
  engine::Event<const Consent&> formDismissed;

  /// What the consent manager knows of the player.
  const Consent& consent() const { return consent_; }
  /// Starts an information request; one under way is replaced.
  void RequestInfo(bool underAge, const ConsentSettings& settings);
  /// Starts a form load; with showIfRequired the form shows once loaded if the player must answer.
  void LoadForm(bool showIfRequired, const ConsentSettings& settings);
  /// Shows the loaded form (again showing one that is on screen does nothing); false, with a
  /// warning, when form is not the loaded one.
  bool ShowForm(ConsentForm form);
  /// True while a form is on screen.
  bool showing() const { return showing_; }
  /// The player's answer on the form on screen.
  void Answer(bool personalised);
  /// Advances the request and the load under way by dt seconds, raising their outcomes.
  void Advance(float dt);
  /// Forgets everything (listeners included).
  void Reset();

 private:
  // A request or load under way: it succeeds or fails with cause when its time is over.
  struct Pending {
    bool active = false;
    float remaining = 0.0f;
    bool succeeds = false;
    std::string cause;
  };
  static bool Online();

  Consent consent_;
  Pending info_, form_;
  bool underAge_ = false;
  bool infoKnown_ = false;       // an information request was answered
  bool showWhenLoaded_ = false;  // the load under way shows the form if it is required
  int lastFormId_ = 0;
  int loadedForm_ = 0;           // id of the loaded form not yet used, 0 for none
  bool showing_ = false;
};

}  // namespace adsdk
