/*
 * Plays the rescue finale in three steps. Trigger entry hides the controls, the vehicle camera and
 * the vehicle in use, then enables the movers on the scripted vehicles. Nothing here calls
 * winwinlvl: it has to be called from outside once the rescue is done, and it schedules levelWin,
 * which counts the win and shows the panel. Start fixes firetruckmode, and the later steps choose
 * their branch by it.
 */
#include "game/Level_Complete_stunt.h"

#include "common/GameManager.h"
#include "game/ContactTag.h"
#include "game/LevelMode.h"
#include "game/OptionalObject.h"
#include "game/Tarro_GameController.h"
#include "game/VehicleSound.h"
#include "game/automovetoremovefire.h"
#include "game/levelcomplete_mbulance.h"
#include "platform/vehicle/VehicleController.h"

namespace {
constexpr auto SetActive = OptionalObject::SetActive;
}

void Level_Complete_stunt::Awake() { Instance = this; }

void Level_Complete_stunt::Start() {
  firetruckmode = LevelMode::Current() == 0;
  if (firetruckmode) {
    // The list is rebuilt from the tag, so jets set beforehand are dropped; tagged objects without
    // a particle system are left out.
    truckgunthr.clear();
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("letsremovefire"))
      if (auto* jet = go->GetComponent<engine::ParticleSystem>()) {
        jet->Stop();
        truckgunthr.emplace_back(jet);
      }
    SetActive(fire, false);
  }
  firetrucks.clear();
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("removalfiretruck")) firetrucks.emplace_back(go);
}

// An index of 3 or more is ignored, and so is an empty camera slot.
void Level_Complete_stunt::Camera(size_t index, bool active) {
  if (index < Celebrations_cam.size()) SetActive(Celebrations_cam[index], active);
}

void Level_Complete_stunt::OnTriggerEnter(engine::Collider* other) {
  if (!ContactTag::Is(other, "Player")) return;
  SetActive(dravocanvas, false);
  SetActive(DravoCam, false);
  if (firetruckmode) SetActive(fire, true);
  // A scripted vehicle without this mover is skipped and the others still set off.
  for (const auto& truck : firetrucks)
    if (truck)
      if (auto* mover = truck->GetComponent<automovetoremovefire>()) mover->SetEnabled(true);
  if (Tarro_GameController* controller = Tarro_GameController::instance.get())
    SetActive(controller->PlayerInUse, false);
  if (auto* car = vehicle::VehicleController::current.get()) VehicleSound::Silence(car->gameObject());
  Camera(0, true);
}

void Level_Complete_stunt::winwinlvl() {
  // Ambulance mode keeps 5 s; fire-truck mode overwrites it with 3.5 s below.
  float delay = kPatientSeconds;
  if (firetruckmode) {
    SetActive(fire, false);
    for (const auto& jet : truckgunthr)
      if (jet) jet->Stop();
    delay = kFireOutSeconds;
  }
  Invoke("levelWin", delay, &Level_Complete_stunt::levelWin);
  SetActive(Celebrations, true);
  SetActive(Celebrations2, true);
  Camera(1, false);
  Camera(2, true);
  if (!firetruckmode) {
    if (levelcomplete_mbulance* props = levelcomplete_mbulance::Instance.get()) props->removeobjectatlast();
    for (const auto& truck : firetrucks) SetActive(truck, false);
  }
}

void Level_Complete_stunt::levelWin() {
  // Without a controller the controls still return, the celebrations end and the win sounds, but
  // no win is counted and no panel appears.
  Tarro_GameController* controller = Tarro_GameController::instance.get();
  if (controller) {
    controller->DisableAudio();
    controller->UpdateLevel();
  }
  SetActive(dravocanvas, true);
  SetActive(Celebrations, false);
  if (controller) controller->timeActive = false;
  if (Win) Win->gameObject()->SetActive(true);
  if (!controller) return;
  SetActive(controller->Game_Elements.LevelComplete, true);
  // The rescue is the level's objective: completing it pays the level's rewards.
  if (GameManager::Instance().Objectives >= 1) GameManager::Instance().TaskComplete();
}
