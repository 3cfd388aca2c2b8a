/*
 * Turns the static tween calls into entries of the TweenSystem, which steps them later. Starting a
 * tween creates that system when needed and returns a handle on the new id; cancelling and asking
 * only look it up, and without one there is nothing to cancel and nothing running.
 */
#include "platform/tween/LeanTween.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenSystem.h"

namespace engine {

namespace {
LTDescr Start(TweenSystem::Kind kind, GameObject* go, const Vector3& from, const Vector3& to, float time) {
  // Id 0 matches no tween, as real ids start at 1, so setters chained on this handle do nothing.
  if (!go) {
    Debug::LogWarning("LeanTween: a tween needs an object");
    return LTDescr(0);
  }
  TweenSystem::Tween t;
  t.kind = kind;
  t.target = go;
  t.from = from;
  t.to = to;
  // A zero, negative or NaN time becomes 0, and the tween finishes in its first step.
  t.duration = time > 0.0f ? time : 0.0f;
  t.ease = Easing::kDefault;
  return LTDescr(Engine::Instance().EnsureSystem<TweenSystem>()->Add(std::move(t)));
}

TweenSystem* System() { return Engine::Instance().GetSystem<TweenSystem>(); }
}  // namespace

LTDescr LeanTween::move(GameObject* go, const Vector3& to, float time) {
  // The start is read here, before Start checks go, hence the null test.
  return Start(TweenSystem::Kind::Move, go, go ? go->transform()->position() : Vec3::zero, to, time);
}

LTDescr LeanTween::scale(GameObject* go, const Vector3& to, float time) {
  return Start(TweenSystem::Kind::Scale, go, go ? go->transform()->localScale() : Vec3::zero, to, time);
}

LTDescr LeanTween::value(GameObject* go, float from, float to, float time) {
  // Only x is used; y and z stay 0.
  return Start(TweenSystem::Kind::Value, go, {from, 0, 0}, {to, 0, 0}, time);
}

void LeanTween::cancel(GameObject* go) {
  if (auto* s = System()) s->Cancel([go](const TweenSystem::Tween& t) { return t.target.get() == go; });
}

void LeanTween::cancel(int id) {
  if (auto* s = System()) s->Cancel([id](const TweenSystem::Tween& t) { return t.id == id; });
}

bool LeanTween::isTweening(GameObject* go) {
  auto* s = System();
  return s && s->Count([go](const TweenSystem::Tween& t) { return t.target.get() == go; }) > 0;
}

bool LeanTween::isTweening(int id) {
  auto* s = System();
  return s && s->Find(id) != nullptr;
}

int LeanTween::tweensRunning() {
  auto* s = System();
  return s ? s->Count([](const TweenSystem::Tween&) { return true; }) : 0;
}

}  // namespace engine
