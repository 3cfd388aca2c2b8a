#include "game/gameOver.h"

#include "game/ContactTag.h"
#include "game/OptionalObject.h"
#include "game/Tarro_GameController.h"
#include "game/VehicleSound.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Text.h"
#include "platform/physics/Collision.h"
#include "platform/vehicle/VehicleController.h"

void gameOver::Start() {
  instance = this;
  Count = 0;
  count1 = 0;
  if (hitcount) hitcount->text = engine::Str(Count);
}

void gameOver::OnCollisionEnter(const engine::Collision& collision) {
  if (!ContactTag::Is(collision, "prop")) return;
  count1 = 0;
  prop = collision.gameObject;
  if (Count == 2) FailLevel();
  Count += 1;
  if (hitcount) hitcount->text = engine::Str(Count);
  StartCoroutine(Blink());
  OptionalObject::SetActive(alaramsound, true);
  Invoke("AlarmOff", kAlarmSeconds, &gameOver::AlarmOff);
}

void gameOver::FailLevel() {
  if (auto* car = vehicle::VehicleController::current.get()) {
    car->KillEngine();
    VehicleSound::Silence(car->gameObject());
  }
  Tarro_GameController* controller = Tarro_GameController::instance.get();
  if (!controller) return;
  controller->DisableAudio();
  OptionalObject::SetActive(controller->SFX_Elements.LevelFailedSFX, true);
  OptionalObject::SetActive(controller->Game_Elements.LevelFailed, true);
  controller->FreezeBehindPanel();
}

// One toggle, then the next one 0.5 s later until the eighth since the last hit. Two chains that
// run side by side (a second hit while the first blinks) both stop once the count reaches eight.
engine::Routine gameOver::Blink() {
  if (prop)
    if (auto* look = prop->GetComponentInChildren<engine::Renderer>()) {
      engine::Color& colour = look->material.color;
      colour = colour == engine::Color::White() ? engine::Color::Red() : engine::Color::White();
    }
  co_await engine::WaitForSeconds(kBlinkSeconds);
  count1 += 1;
  if (count1 < kBlinks) StartCoroutine(Blink());
}

void gameOver::AlarmOff() { OptionalObject::SetActive(alaramsound, false); }
