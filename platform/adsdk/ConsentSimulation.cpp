/*
 * Runs the information request and the form load as two separate countdowns. Whether each
 * succeeds, and the cause if not, is settled when it starts; Advance counts the time down and
 * raises the event. A form load succeeds only if an information request was answered before the
 * load began.
 */
#include "platform/adsdk/ConsentSimulation.h"

#include "platform/adsdk/AdsOverlay.h"
#include "platform/adsdk/AdsSimulation.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

namespace adsdk {

using engine::Str;

bool ConsentSimulation::Online() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void ConsentSimulation::RequestInfo(bool underAge, const ConsentSettings& settings) {
  underAge_ = underAge;
  if (!Online()) info_ = {true, 0.0f, false, "no internet connection"};
  else if (settings.answerSeconds > settings.timeoutSeconds)
    info_ = {true, settings.timeoutSeconds, false, Str("no answer within ", settings.timeoutSeconds, " s")};
  else info_ = {true, settings.answerSeconds, true, ""};
}

void ConsentSimulation::LoadForm(bool showIfRequired, const ConsentSettings& settings) {
  showWhenLoaded_ = showIfRequired;
  // Even an immediate failure goes through the countdown with 0 s left, so its event comes from
  // the next Advance and not from inside this call.
  if (!infoKnown_) form_ = {true, 0.0f, false, "the consent information has not been updated"};
  else if (!Online()) form_ = {true, 0.0f, false, "no internet connection"};
  else if (settings.formFails) form_ = {true, settings.formSeconds, false, "the form could not be loaded"};
  else form_ = {true, settings.formSeconds, true, ""};
}

bool ConsentSimulation::ShowForm(ConsentForm form) {
  // Id 0 stands for no form, so a default handle must be refused before it could match an empty
  // loadedForm_.
  if (form.id == 0 || form.id != loadedForm_) {
    engine::Debug::LogWarning(Str("Consent: form ", form.id, " is not loaded; nothing shown"));
    return false;
  }
  if (showing_) return true;
  showing_ = true;
  AdsSimulation::Get().Overlay().ShowConsentForm();
  engine::Debug::Log("Consent: form shown");
  return true;
}

void ConsentSimulation::Answer(bool personalised) {
  if (!showing_) return;
  showing_ = false;
  // The form is used up before listeners hear of the answer, so its handle cannot be shown again.
  loadedForm_ = 0;
  consent_.status = personalised ? ConsentStatus::Personalized : ConsentStatus::NonPersonalized;
  engine::Debug::Log(Str("Consent: the player chose ", ToText(consent_.status), " adverts"));
  formDismissed.Invoke(consent_);
}

void ConsentSimulation::Advance(float dt) {
  // The small tolerance lets a countdown end on time despite float rounding. The request comes
  // before the form, so a load begun by an infoUpdated listener already counts this dt.
  if (info_.active && (info_.remaining -= dt) <= 1e-6f) {
    info_.active = false;
    if (info_.succeeds) {
      infoKnown_ = true;
      consent_.regulatedRegion = AdsSimulation::Get().settings().consent.regulatedRegion;
      // An under-age player never gets personalised adverts, so there is nothing to ask.
      if (underAge_) consent_.status = ConsentStatus::NonPersonalized;
      infoUpdated.Invoke(consent_);
    } else {
      infoUpdateFailed.Invoke(info_.cause);
    }
  }
  if (form_.active && (form_.remaining -= dt) <= 1e-6f) {
    form_.active = false;
    if (form_.succeeds) {
      // A newer load replaces the loaded form, and handles with earlier ids are then refused.
      loadedForm_ = ++lastFormId_;
      const ConsentForm form{loadedForm_};
      formLoaded.Invoke(form);
      if (showWhenLoaded_ && consent_.formRequired()) ShowForm(form);
    } else {
      formLoadFailed.Invoke(form_.cause);
    }
  }
}

void ConsentSimulation::Reset() { *this = ConsentSimulation(); }

}  // namespace adsdk
