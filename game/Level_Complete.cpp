/*
 * Runs a race from countdown to outcome panel. Start launches the label's countdown and,
 * separately, the timer that releases the opponents. A tagged arrival at the trigger freezes
 * bodies, schedules levelWin or levelLose and passes the view to show to Decided. The delayed
 * method then brings the panel up through Tarro_GameController::instance, without which there is
 * no panel.
 */
#include "game/Level_Complete.h"

#include "common/GameManager.h"
#include "game/ContactTag.h"
#include "game/OptionalObject.h"
#include "game/RaceCountdown.h"
#include "game/Tarro_GameController.h"
#include "game/VehicleSound.h"
#include "platform/engine/Debug.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/VehicleController.h"

using engine::Debug;
namespace {
constexpr auto SetActive = OptionalObject::SetActive;

void KillEngine() {
  if (auto* car = vehicle::VehicleController::current.get()) car->KillEngine();
}

void Activate(const engine::Ref<engine::AudioSource>& sound) {
  if (sound) sound->gameObject()->SetActive(true);
}
}  // namespace

void Level_Complete::Start() {
  StartCoroutine(CountDown(), "CountDown");
  // This timer does not wait for the coroutine: changing CountDownTimer alters the count but
  // leaves the start at kStartSeconds, so the two must be kept in step.
  Invoke("Startagain", kStartSeconds, &Level_Complete::Startagain);
  SetActive(dravocanvas, false);
  Debug::Log("hereeeeeambu");
}

engine::Routine Level_Complete::CountDown() {
  Debug::Log("count here");
  co_await RaceCountdown::Run(CountDownText, CountDownTimer, countdowns, cd, [] { Debug::Log("count here111"); });
  if (CountDownText) CountDownText->gameObject()->SetActive(false);
}

void Level_Complete::Startagain() {
  for (const auto& body : vehicle) {
    Debug::Log("off");
    if (!body) continue;
    if (auto* car = body->GetComponent<vehicle::VehicleController>()) car->SetEnabled(true);
    if (auto* driver = body->GetComponent<vehicle::AIDriver>()) driver->SetEnabled(true);
  }
  SetActive(dravocanvas, true);
}

void Level_Complete::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  Debug::Log(other->gameObject()->name);
  engine::GameObject* celebration = nullptr;
  if (ContactTag::Is(other, "Player")) {
    for (const auto& body : vehicle) {
      if (body) body->SetIsKinematic(true);
      Debug::Log("off");
    }
    Invoke("levelWin", kOutcomeSeconds, &Level_Complete::levelWin);
    celebration = Celebrations.get();
  } else if (ContactTag::Is(other, "enemy")) {
    // The player's body is looked up among PlayerMain's children, as it need not sit on that
    // object itself; each link may be missing, and then only the opponents are frozen.
    if (Tarro_GameController* controller = Tarro_GameController::instance.get())
      if (controller->PlayerMain)
        if (auto* body = controller->PlayerMain->GetComponentInChildren<engine::Rigidbody>()) body->SetIsKinematic(true);
    for (const auto& body : vehicle)
      if (body) body->SetIsKinematic(true);
    Debug::Log("hereeeenemey");
    Invoke("levelLose", kOutcomeSeconds, &Level_Complete::levelLose);
    celebration = losecam.get();
  } else {
    // Other bodies, such as scenery, leave before Decided and so change nothing beyond the log.
    return;
  }
  Decided(celebration);
}

// Either way: the celebration's view replaces the vehicle's, the player's engine and sound stop,
// and the clock halts, for the race is decided.
void Level_Complete::Decided(engine::GameObject* celebration) {
  SetActive(dravocanvas, false);
  SetActive(DravoCam, false);
  if (celebration) celebration->SetActive(true);
  KillEngine();
  if (auto* car = vehicle::VehicleController::current.get()) VehicleSound::Silence(car->gameObject());
  // PauseTimer logs an error when it finds no level controller, so it is called only when an
  // instance exists.
  if (Tarro_GameController::instance) GameManager::Instance().PauseTimer();
}

void Level_Complete::levelWin() {
  Debug::Log("11");
  Tarro_GameController* controller = Tarro_GameController::instance.get();
  if (controller) {
    controller->DisableAudio();
    controller->UpdateLevel();
  }
  SetActive(dravocanvas, true);
  SetActive(Celebrations, false);
  Activate(Win);
  if (controller) SetActive(controller->Game_Elements.LevelComplete, true);
  KillEngine();
  // Without a controller the win still restores the controls and activates its sound, but has no
  // objective to report and no panel to freeze behind.
  if (!controller) return;
  // TaskComplete calls OnLevelCheck even when Objectives is already 0, so the count is tested
  // first; with one objective left, the call lowers it to 0 and then has the level checked.
  if (GameManager::Instance().Objectives >= 1) GameManager::Instance().TaskComplete();
  controller->FreezeBehindPanel();
}

// Shows the failure panel directly instead of calling GameManager::GameLoose, so no reason index
// is passed on from here.
void Level_Complete::levelLose() {
  Tarro_GameController* controller = Tarro_GameController::instance.get();
  if (controller) controller->DisableAudio();
  SetActive(dravocanvas, true);
  SetActive(losecam, false);
  Activate(loose);
  if (!controller) return;
  SetActive(controller->Game_Elements.LevelFailed, true);
  controller->FreezeBehindPanel();
}
