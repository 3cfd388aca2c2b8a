/*
 * Looks the target up by name at the start or on request, then turns the object towards it each
 * frame.
 */
#include "game/LookAt.h"

#include "platform/engine/GameObject.h"

void LookAt::ChangeLookAt() {
  engine::GameObject* look = engine::GameObject::Find(kLookTarget);
  target = look ? look->transform() : nullptr;
}

void LookAt::Start() { ChangeLookAt(); }

void LookAt::Update() {
  if (target) transform()->LookAt(target.get());
}
