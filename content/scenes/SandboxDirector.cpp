#include "content/scenes/SandboxDirector.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"

#include <cstdio>

namespace content {

namespace {
std::string Fixed(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof(text), format, value);
  return text;
}
}  // namespace

void SandboxDirector::Start() {
  engine::Ref<SandboxDirector> self(this);
  if (resetButton) resetButton->onClick.AddListener([self] {
      if (self) self->ResetTruck();
    });
  if (timeScaleSlider) {
    timeScaleSlider->onValueChanged.AddListener([self](float v) {
      engine::Time::SetTimeScale(v);
      if (self) self->ShowTimeScale(v);
    });
    timeScaleSlider->SetValueWithoutNotify(engine::Time::timeScale());
  }
  ShowTimeScale(engine::Time::timeScale());
}

void SandboxDirector::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Application::Quit();
  if (speedLabel && truck) speedLabel->text = "Speed: " + Fixed("%.0f", truck->speed()) + " km/h";
  if (frameRate_.Tick(engine::Time::unscaledDeltaTime()) && frameRateLabel)
    frameRateLabel->text = "Frame rate: " + Fixed("%.0f", frameRate_.rate()) + " fps";
}

void SandboxDirector::ResetTruck() {
  if (!truck) return;
  truck->transform()->SetPositionAndRotation(spawnPosition, spawnRotation);
  if (engine::Rigidbody* body = truck->Rigid()) {
    body->SetVelocity(engine::Vec3::zero);
    body->SetAngularVelocity(engine::Vec3::zero);
  }
  engine::Debug::Log("Sandbox: truck reset");
}

void SandboxDirector::ShowTimeScale(float scale) {
  if (timeScaleLabel) timeScaleLabel->text = "Time scale: " + Fixed("%.2f", scale);
}

}  // namespace content
