/*
 * Looks up the "Player" object once at start, then logs its distance from this object every frame,
 * adding a second message below 100 units.
 */
#include "game/TaxiSoundCalling.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"

void TaxiSoundCalling::Start() {
  engine::GameObject* player = engine::GameObject::Find("Player");
  target = player ? player->transform() : nullptr;
}

void TaxiSoundCalling::Update() {
  // Without a target, dist keeps its last value.
  if (!target) return;
  dist = engine::Vec3::Distance(target->position(), transform()->position());
  engine::Debug::Log(engine::Str("************  CallTaxiSound Update ************ ", dist));
  if (dist < kCallDistance) engine::Debug::Log("************  CallTaxiSound  ************ ");
}
