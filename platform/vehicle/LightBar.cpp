/*
 * Lights two lamp groups in turn. Every state change and each frame's update pass the group
 * computed from game time to Show, which touches the materials only when that group differs from
 * the one last shown.
 */
#include "platform/vehicle/LightBar.h"

#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/vehicle/Siren.h"

namespace vehicle {

void LightBar::AddLamp(engine::Renderer* renderer, int group, engine::Color colour) {
  lamps.push_back({renderer, group, colour});
  // Forgets the shown group, so the new lamp is painted even if the lit group is unchanged.
  shown_ = -2;
  Show(LitGroup());
}

void LightBar::SetFlashing(bool on) {
  if (on && !flashing_) since_ = engine::Time::time();
  flashing_ = on;
  Show(LitGroup());
}

void LightBar::Follow(Siren& siren) {
  SetFlashing(siren.isOn());
  siren.onSwitched.AddListener([bar = engine::Ref<LightBar>(this)](bool on) {
    if (bar) bar->SetFlashing(on);
  });
}

int LightBar::LitGroup() const {
  if (!flashing_ || period <= 0) return -1;
  // With period 0.6, 0.2 s gives group 0, 0.4 s group 1, and 0.7 s wraps to 0.1, group 0.
  return engine::Mathf::Repeat(engine::Time::time() - since_, period) < period * 0.5f ? 0 : 1;
}

void LightBar::OnEnable() {
  shown_ = -2;
  Show(LitGroup());
}

void LightBar::Update() { Show(LitGroup()); }

void LightBar::Show(int group) {
  if (group == shown_) return;
  shown_ = group;
  for (const Lamp& lamp : lamps) {
    if (!lamp.renderer) continue;
    const bool on = lamp.group == group;
    const engine::Color& c = lamp.lit;
    const float tint = on ? 1.0f : dim, light = on ? glow : 0.0f;
    lamp.renderer->material.color = {c.r * tint, c.g * tint, c.b * tint, c.a};
    lamp.renderer->material.emission = {c.r * light, c.g * light, c.b * light, 1};
  }
}

}  // namespace vehicle
