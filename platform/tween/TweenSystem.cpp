/*
 * Keeps the tweens in a deque in order of their ids and advances them once a frame. Finishing,
 * cancelling or failing only marks a tween as over; lookups skip marked ones, and the end of the
 * step removes them.
 */
#include "platform/tween/TweenSystem.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Easing.h"

#include <algorithm>

namespace engine {

int TweenSystem::Add(Tween tween) {
  tween.id = nextId_++;
  tweens_.push_back(std::move(tween));
  return tweens_.back().id;
}

TweenSystem::Tween* TweenSystem::Find(int id) {
  for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it)  // new tweens are looked up most
    if (it->id == id) return it->over ? nullptr : &*it;
  return nullptr;
}

void TweenSystem::Cancel(const std::function<bool(const Tween&)>& pick) {
  // Marks without erasing, because callbacks may cancel tweens while AnimationStep is walking the
  // deque.
  for (Tween& t : tweens_)
    if (!t.over && pick(t)) t.over = true;
}

int TweenSystem::Count(const std::function<bool(const Tween&)>& pick) const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return !t.over && pick(t); }));
}

void TweenSystem::AnimationStep(float dt) {
  // By index over today's tweens: those a completion starts begin next frame.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween& t = tweens_[i];
    if (t.over) continue;
    GameObject* go = t.target.get();
    if (!go) {
      t.over = true;
      continue;
    }
    t.elapsed += dt;
    // The tolerance absorbs rounding in the sum: 0.9999995 s of a 1 s tween counts as done. A
    // duration of 0 is done at once, so the division below never sees it.
    const bool done = t.elapsed + 1e-6 >= t.duration;
    const float e = done ? 1.0f : Easing::Evaluate(t.ease, static_cast<float>(t.elapsed / t.duration));
    const bool stepped = Guarded(
        [&] {
          switch (t.kind) {
            case Kind::Move: go->transform()->SetPosition(t.from + (t.to - t.from) * e); break;
            case Kind::Scale: go->transform()->SetLocalScale(t.from + (t.to - t.from) * e); break;
            case Kind::Value:
              if (t.onUpdate) t.onUpdate(t.from.x + (t.to.x - t.from.x) * e);
              break;
          }
          // onUpdate may have cancelled this very tween, and then its completion must not run.
          if (done && !t.over) {
            // Marked before the call, so the completion already sees this tween as no longer
            // running.
            t.over = true;
            if (auto complete = std::move(t.onComplete)) complete();
          }
        },
        [&] { return "Tween of '" + go->name + "'"; });
    if (!stepped) t.over = true;
  }
  std::erase_if(tweens_, [](const Tween& t) { return t.over; });
}

void TweenSystem::Reset() {
  tweens_.clear();
  nextId_ = 1;
}

}  // namespace engine
