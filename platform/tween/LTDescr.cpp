/*
 * Chained setters that look the tween up by id on every call, so a handle holds no pointer that
 * could dangle.
 */
#include "platform/tween/LTDescr.h"

#include "platform/engine/Engine.h"
#include "platform/tween/TweenSystem.h"

namespace engine {

namespace {
// Null without a tween system, and for id 0, which is never handed out.
TweenSystem::Tween* Find(int id) {
  auto* system = Engine::Instance().GetSystem<TweenSystem>();
  return system ? system->Find(id) : nullptr;
}
}  // namespace

LTDescr& LTDescr::setEase(LeanTweenType curve) {
  if (auto* t = Find(id)) t->ease = curve;
  return *this;
}

LTDescr& LTDescr::setOnComplete(std::function<void()> fn) {
  if (auto* t = Find(id)) t->onComplete = std::move(fn);
  return *this;
}

LTDescr& LTDescr::setOnUpdate(std::function<void(float)> fn) {
  if (auto* t = Find(id)) t->onUpdate = std::move(fn);
  return *this;
}

}  // namespace engine
