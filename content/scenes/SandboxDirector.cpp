/*
 * Connects the sandbox's HUD to the truck, the water cannon and the clock. Start adds the
 * listeners, brings the slider and its label in line with the current time scale and applies the
 * stored driving choices; Update then polls keys and refreshes the frame rate. The water button
 * and the F key share ToggleWater. Most scene references are tested before use, so a scene may
 * leave those parts out.
 */
#include "content/scenes/SandboxDirector.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/vehicle/VehicleSystem.h"

#include <cstdio>

namespace content {

namespace {
// The format must take exactly one double; "%.2f" with 0.5 gives "0.50". Results over 31
// characters are cut.
std::string Fixed(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof(text), format, value);
  return text;
}
}  // namespace

void SandboxDirector::Start() {
  // Listeners capture this handle and test it, so a call after the director is gone does not touch
  // it.
  engine::Ref<SandboxDirector> self(this);
  if (resetButton) resetButton->onClick.AddListener([self] {
      if (self) self->ResetTruck();
    });
  if (waterButton) waterButton->onClick.AddListener([self] {
      if (self) self->ToggleWater();
    });
  if (timeScaleSlider) {
    timeScaleSlider->onValueChanged.AddListener([self](float v) {
      engine::Time::SetTimeScale(v);
      if (self) self->ShowTimeScale(v);
    });
    // Set silently, as the listener just added would write the slider's value back to the time
    // scale; the label therefore needs its own call below.
    timeScaleSlider->SetValueWithoutNotify(engine::Time::timeScale());
  }
  ShowTimeScale(engine::Time::timeScale());
  ApplyDrivingChoice();
}

void SandboxDirector::ApplyDrivingChoice() {
  // The choices the level's settings panel stores: 1 steering wheel, 2 buttons, 3 tilt; 1 automatic,
  // 2 manual. A new player has buttons and the automatic gearbox.
  if (!touchControls) return;
  // A stored value outside 1 to 3 matches no case and leaves the controller type as it was.
  const int control = engine::PlayerPrefs::GetInt("PlayerControl", 2);
  if (control == 1) touchControls->SetControllerType(vehicle::ControllerType::SteeringWheel);
  if (control == 2) touchControls->SetControllerType(vehicle::ControllerType::TouchButtons);
  if (control == 3) touchControls->SetControllerType(vehicle::ControllerType::Tilt);
  const bool manual = engine::PlayerPrefs::GetInt("AutoManual", 1) == 2;
  if (manual) touchControls->ManualGear();
  else touchControls->AutomaticGear();
  if (truck) truck->semiAutomaticGear = manual;
}

void SandboxDirector::ToggleWater() {
  if (!waterJet) return;
  // The jet's own state decides, so the sound follows it and no separate flag can drift.
  const bool on = !waterJet->isPlaying();
  if (on) waterJet->Play();
  else waterJet->Stop();
  if (waterSound) {
    if (on) waterSound->Play();
    else waterSound->Stop();
  }
}

void SandboxDirector::Update() {
  using engine::Input;
  using engine::KeyCode;
  if (Input::GetKeyDown(KeyCode::F)) ToggleWater();
  if (Input::GetKeyDown(KeyCode::H) && siren && siren->source() && horn) siren->source()->PlayOneShot(horn);
  // Unscaled time keeps the figure independent of the time-scale slider. Tick stands first so that
  // it counts every frame, even without a label.
  if (frameRate_.Tick(engine::Time::unscaledDeltaTime()) && frameRateLabel)
    frameRateLabel->text = "Frame rate: " + Fixed("%.0f", frameRate_.rate()) + " fps";
}

void SandboxDirector::ResetTruck() {
  if (!truck) return;
  truck->PlaceAt(spawnPosition, spawnRotation);
  engine::Debug::Log("Sandbox: truck reset");
}

void SandboxDirector::ShowTimeScale(float scale) {
  if (timeScaleLabel) timeScaleLabel->text = "Time scale: " + Fixed("%.2f", scale);
}

}  // namespace content
