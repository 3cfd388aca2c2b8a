/*
 * Saves the game's time scale, holds 0, and gives it back.
 */
#include "platform/adsdk/GamePause.h"

#include "platform/engine/Time.h"

namespace adsdk {

void GamePause::Begin() {
  // A repeated Begin must not save the 0 set by the first.
  if (!active_) resume_ = engine::Time::timeScale();
  active_ = true;
  engine::Time::SetTimeScale(0.0f);
}

void GamePause::Keep() {
  if (!active_ || engine::Time::timeScale() == 0.0f) return;
  resume_ = engine::Time::timeScale();
  engine::Time::SetTimeScale(0.0f);
}

void GamePause::End() {
  if (!active_) return;
  active_ = false;
  engine::Time::SetTimeScale(resume_);
}

}  // namespace adsdk
