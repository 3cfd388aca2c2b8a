/*
 * Runs the tutorial scene: Start loads the progress, restores normal speed and schedules
 * HideBlack, while Update watches the back key from the first frame, even under the cover.
 */
#include "game/GameController.h"

#include "common/Scenes.h"
#include "menus/BackKey.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/vehicle/VehicleController.h"
#include "progress/SceneInitialization.h"

void GameController::Start() {
  SceneInitialization::InitializeGame();
  engine::Time::SetTimeScale(1);
  Invoke("HideBlack", kCoverTime, &GameController::HideBlack);
}

void GameController::Update() {
  if (BackKey::Pressed()) ReStart();
}

void GameController::HideBlack() {
  if (BlackImage) BlackImage->SetActive(false);
  // Checked apart from the cover, so a missing image does not keep the car disabled.
  if (TutorialCar)
    if (auto* controller = TutorialCar->GetComponent<vehicle::VehicleController>()) controller->SetEnabled(true);
}

void GameController::ReStart() { engine::SceneManager::LoadScene(static_cast<int>(Scenes::SplashScreen)); }
