#include "content/gameplay/VehicleSounds.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collision.h"
#include "progress/PreferenceKeys.h"

#include <cmath>

namespace content {

using engine::Input;
using engine::KeyCode;

namespace {
// The siren stands out over the engine; the horn, the alarm and the coin ring sit just under it.
constexpr float kSirenVolume = 0.8f, kEffectsVolume = 0.7f;
// Within this many metres the vehicle's sounds play at full volume: the chase camera, the
// listener, stays inside it; a siren carries further than the engine's 6 m.
constexpr float kSirenNear = 40, kEffectsNear = 10;
// A knock with the ground below this upward share of the relative velocity is a landing, not a hit.
constexpr float kLandingShare = 0.8f;
}  // namespace

VehicleSounds* VehicleSounds::Equip(engine::GameObject* vehicle, const char* sirenClip) {
  engine::GameObject* holder = engine::GameObject::Create("Sounds", vehicle->transform());
  auto* sounds = vehicle->AddComponent<VehicleSounds>();
  auto* siren = holder->AddComponent<engine::AudioSource>();
  siren->clip = engine::AudioClip::Load(sirenClip);
  siren->loop = true;
  siren->playOnAwake = false;
  siren->SetVolume(kSirenVolume);
  siren->spatialBlend = 1.0f;
  siren->minDistance = kSirenNear;
  engine::GameObject* effectsHolder = engine::GameObject::Create("Effects", holder->transform());
  auto* effects = effectsHolder->AddComponent<engine::AudioSource>();
  effects->playOnAwake = false;
  effects->SetVolume(kEffectsVolume);
  effects->spatialBlend = 1.0f;
  effects->minDistance = kEffectsNear;
  sounds->siren = siren;
  sounds->effects = effects;
  sounds->lightBar = vehicle->GetComponentInChildren<vehicle::LightBar>(true);
  sounds->horn = engine::AudioClip::Load("horn");
  sounds->hitAlarm = engine::AudioClip::Load("hit_alarm");
  sounds->coin = engine::AudioClip::Load("coin");
  return sounds;
}

void VehicleSounds::Start() { coins_ = PreferenceKeys::gamecoins.Get(); }

void VehicleSounds::Update() {
  if (Input::GetKeyDown(KeyCode::J)) ToggleSiren();
  if (Input::GetKeyDown(KeyCode::H) && effects && horn) effects->PlayOneShot(horn, 1);
  RingForCoins();
}

void VehicleSounds::ToggleSiren() {
  const bool on = siren && !siren->isPlaying();
  if (siren) {
    if (on) siren->Play();
    else siren->Stop();
  }
  if (lightBar) lightBar->SetFlashing(on);
}

void VehicleSounds::RingForCoins() {
  const int now = PreferenceKeys::gamecoins.Get();
  if (now > coins_ && effects && coin) effects->PlayOneShot(coin, 1);
  coins_ = now;
}

void VehicleSounds::OnCollisionEnter(const engine::Collision& collision) {
  const engine::Vector3 v = collision.relativeVelocity;
  const float speed = engine::Vec3::Magnitude(v);
  if (speed < hitSpeed || std::abs(v.y) > kLandingShare * speed) return;
  if (engine::Time::time() < alarmUntil_ || !effects || !hitAlarm) return;
  effects->PlayOneShot(hitAlarm, 1);
  alarmUntil_ = engine::Time::time() + hitAlarm->length;
}

}  // namespace content
