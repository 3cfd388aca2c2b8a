/*
 * Forwards the static consent calls to the one ConsentSimulation inside the session's
 * AdsSimulation, so no state is kept here. The calls that start a request or a load return at
 * once, and their outcome comes later through the events, which are the simulation's own and not
 * copies.
 */
#include "platform/adsdk/ConsentManager.h"

#include "platform/adsdk/AdsSimulation.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

namespace adsdk {

namespace {
AdsSimulation& Sim() { return AdsSimulation::Get(); }
ConsentSimulation& State() { return Sim().consent; }
}  // namespace

void ConsentManager::RequestConsentInfoUpdate(std::string_view appKey, bool underAge, std::string_view sdkName,
                                              std::string_view sdkVersion) {
  // Recorded ahead of the key check, so a refused call is listed too; the key itself is left out
  // of the record.
  Sim().Record(engine::Str("RequestConsentInfoUpdate(", underAge, ", ", sdkName, ", ", sdkVersion, ")"));
  if (appKey.empty()) {
    engine::Debug::LogError("Consent: an information request needs the game's app key; none was made");
    return;
  }
  Sim().Overlay();  // its clock answers the request
  State().RequestInfo(underAge, Sim().settings().consent);
}

void ConsentManager::LoadConsentForm() {
  Sim().Record("LoadConsentForm()");
  Sim().Overlay();
  // With false the form is only loaded; the game shows it by passing the handle from
  // onConsentFormLoaded to ShowConsentForm.
  State().LoadForm(false, Sim().settings().consent);
}

void ConsentManager::LoadAndShowConsentFormIfRequired() {
  Sim().Record("LoadAndShowConsentFormIfRequired()");
  Sim().Overlay();
  // With true the simulation shows the form itself, but only in a regulated region with no answer
  // yet.
  State().LoadForm(true, Sim().settings().consent);
}

bool ConsentManager::ShowConsentForm(ConsentForm form) { return State().ShowForm(form); }
bool ConsentManager::IsConsentFormShowing() { return State().showing(); }
Consent ConsentManager::consent() { return State().consent(); }

engine::Event<const Consent&>& ConsentManager::onConsentInfoUpdated() { return State().infoUpdated; }
engine::Event<const std::string&>& ConsentManager::onConsentInfoUpdateFailed() { return State().infoUpdateFailed; }
engine::Event<ConsentForm>& ConsentManager::onConsentFormLoaded() { return State().formLoaded; }
engine::Event<const std::string&>& ConsentManager::onConsentFormLoadFailed() { return State().formLoadFailed; }
engine::Event<const Consent&>& ConsentManager::onConsentFormDismissed() { return State().formDismissed; }

}  // namespace adsdk
