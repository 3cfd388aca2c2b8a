#include "platform/vehicle/Siren.h"

#include "platform/engine/GameObject.h"
#include "platform/vehicle/VehicleSystem.h"

namespace vehicle {

namespace {
// Within this distance of the listener the siren is heard at full volume.
constexpr float kFullVolumeDistance = 10;
}  // namespace

void Siren::Awake() {
  engine::AudioSource* s = GetComponent<engine::AudioSource>();
  if (!s) {
    s = gameObject()->AddComponent<engine::AudioSource>();
    s->playOnAwake = false;
    s->spatialBlend = 1;
    s->minDistance = kFullVolumeDistance;
  }
  s->loop = true;
  source_ = s;
}

void Siren::OnEnable() {
  VehicleSystem::Instance().SirenEnabled(this);
  Sound();
}

void Siren::OnDisable() {
  VehicleSystem::Instance().SirenDisabled(this);
  if (!source_) return;
  source_->playOnAwake = false;
  source_->Stop();
}

void Siren::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  Sound();
  onSwitched.Invoke(on);
}

// Starts or stops the sound to match the switch. The source plays on wake while the siren is on,
// so it starts again by itself when the object comes back, whichever of the two wakes first.
void Siren::Sound() {
  if (!source_) return;
  source_->playOnAwake = sounding();
  if (!sounding()) return source_->Stop();
  if (clip) source_->clip = clip;
  source_->SetVolume(volume);
  if (source_->isActiveAndEnabled() && !source_->isPlaying()) source_->Play();
}

Siren* Siren::NearestSounding(const engine::Vector3& position, float radius) {
  Siren* nearest = nullptr;
  float best = radius * radius;
  for (const engine::Ref<Siren>& s : VehicleSystem::Instance().sirens()) {
    if (!s || !s->sounding()) continue;
    const float d = engine::Vec3::SqrMagnitude(s->transform()->position() - position);
    if (d > best) continue;
    best = d;
    nearest = s.get();
  }
  return nearest;
}

bool Siren::SoundingWithin(const engine::Vector3& position, float radius) {
  return NearestSounding(position, radius) != nullptr;
}

int Siren::SoundingPositions(std::vector<engine::Vector3>& out) {
  out.clear();
  for (const engine::Ref<Siren>& s : VehicleSystem::Instance().sirens())
    if (s && s->sounding()) out.push_back(s->transform()->position());
  return static_cast<int>(out.size());
}

}  // namespace vehicle
