/*
 * Resets the time scale and the audio pause, prepares the progress, and then moves on to NextScene
 * from a coroutine. Update runs alongside it, so the back key can quit during the waits.
 */
#include "menus/Tarro_SplashScreen.h"

#include "ads/GDPR.h"
#include "menus/BackKey.h"
#include "menus/SceneLoader.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "progress/SceneInitialization.h"

void Tarro_SplashScreen::Start() {
  engine::Time::SetTimeScale(1);
  engine::AudioListener::SetPause(false);
  SceneInitialization::InitializeGame();
  StartCoroutine(StartGame(), "StartGame");
}

void Tarro_SplashScreen::Update() {
  if (BackKey::Pressed()) engine::Application::Quit();
}

engine::Routine Tarro_SplashScreen::StartGame() {
  // The consent check follows this wait, so a question opened during it still holds the game back.
  co_await engine::WaitForSeconds{WaitTime};
  // An open consent question (the offline first run) is answered before the game goes on.
  co_await engine::WaitUntil{[] { return !GDPR::IsAsking(); }};
  SceneLoader::Load(NextScene);
}
