/*
 * Holds the opponent's driver and the controls, awaits the shared RaceCountdown routine, then
 * releases both.
 */
#include "game/timer.h"

#include "game/OptionalObject.h"
#include "game/RaceCountdown.h"
#include "game/Tarro_GameController.h"

void timer::Start() {
  if (Opponent) Opponent->SetEnabled(false);
  OptionalObject::SetActive(controllers, false);
  StartCoroutine(CountDown(), "CountDown");
}

engine::Routine timer::CountDown() {
  co_await RaceCountdown::Run(CountDownText, CountDownTimer, countdowns, cd, {});
  if (CountDownText) CountDownText->gameObject()->SetActive(false);
  if (Opponent) Opponent->SetEnabled(true);
  OptionalObject::SetActive(controllers, true);
  if (Tarro_GameController* controller = Tarro_GameController::instance.get())
    if (engine::GameObject* vehicle = controller->PlayerMain.get()) {
      // Switching an active vehicle off and on runs its components' OnDisable and OnEnable again,
      // which is what restarts it.
      vehicle->SetActive(false);
      vehicle->SetActive(true);
    }
}
