/*
 * Shows the consent dialog on the first frame or skips it, and ends in Leave either way. Start
 * reads the IsFirsttime preference, Yes is the one place here that writes it, and both answers
 * then load the scene named in SplashScreen.
 */
#include "menus/Tarro_ConsentScript.h"

#include "menus/BackKey.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Text.h"
#include "progress/PreferenceKeys.h"

void Tarro_ConsentScript::Start() {
  if (transform()->childCount() > 0)
    dialog = transform()->GetChild(0)->gameObject();
  else
    engine::Debug::LogError(
        engine::Str("Tarro_ConsentScript on '", gameObject()->name, "' has no dialog child; going on"));
  // Without a dialog nobody could answer, so the game goes on through No, which leaves IsFirsttime
  // unchanged.
  if (PreferenceKeys::IsFirsttime.Get() != 0 || !dialog)
    No();
  else
    dialog->SetActive(true);
}

void Tarro_ConsentScript::Update() {
  if (dialog && dialog->activeSelf() && BackKey::Pressed()) engine::Application::Quit();
}

void Tarro_ConsentScript::Yes() {
  PreferenceKeys::IsFirsttime.Set(1);
  Leave();
}

void Tarro_ConsentScript::No() { Leave(); }

void Tarro_ConsentScript::openPrivacyPolicy() { engine::Application::OpenURL(PrivacyPolicyLink); }

void Tarro_ConsentScript::openTermPolicy() { engine::Application::OpenURL(TermConditionsLink); }

void Tarro_ConsentScript::Leave() {
  if (dialog) dialog->SetActive(false);
  engine::SceneManager::LoadScene(SplashScreen);
}
