#include "game/FadingMessage.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

#include <algorithm>

void FadingMessage::Awake() { gt = GetComponent<engine::Text>(); }

void FadingMessage::Update() {
  const float t = engine::Time::realtimeSinceStartup();
  if (t > DURATION) Destroy(gameObject());
  // At t = 1 s the opacity is 1 − 1 / 2.5 = 0.6; past DURATION max holds it at 0.
  if (gt) gt->color.a = std::max(0.0f, 1 - t / DURATION);
}
