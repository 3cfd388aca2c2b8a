#include "content/gameplay/VehicleSounds.h"

#include "game/ContactTag.h"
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
// The horn, the alarm and the coin ring sit just under the siren (0.8).
constexpr float kEffectsVolume = 0.7f;
// Within this many metres they play at full volume: the chase camera, the listener, stays inside.
constexpr float kEffectsNear = 10;
// A knock with the ground below this upward share of the relative velocity is a landing, not a hit.
constexpr float kLandingShare = 0.8f;
}  // namespace

VehicleSounds* VehicleSounds::Equip(engine::GameObject* vehicle) {
  engine::GameObject* holder = engine::GameObject::Create("Sounds", vehicle->transform());
  auto* sounds = vehicle->AddComponent<VehicleSounds>();
  auto* effects = holder->AddComponent<engine::AudioSource>();
  effects->playOnAwake = false;
  effects->SetVolume(kEffectsVolume);
  effects->spatialBlend = 1.0f;
  effects->minDistance = kEffectsNear;
  sounds->effects = effects;
  sounds->horn = engine::AudioClip::Load("horn");
  sounds->hitAlarm = engine::AudioClip::Load("hit_alarm");
  sounds->coin = engine::AudioClip::Load("coin");
  return sounds;
}

void VehicleSounds::Start() { coins_ = PreferenceKeys::gamecoins.Get(); }

void VehicleSounds::Update() {
  if (Input::GetKeyDown(KeyCode::H) && effects && horn) effects->PlayOneShot(horn, 1);
  RingForCoins();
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
  // A prop's hit counter sounds the level's own alarm for it; a second one here would double it.
  if (ContactTag::Is(collision, "prop")) return;
  if (engine::Time::time() < alarmUntil_ || !effects || !hitAlarm) return;
  effects->PlayOneShot(hitAlarm, 1);
  alarmUntil_ = engine::Time::time() + hitAlarm->length;
}

}  // namespace content
