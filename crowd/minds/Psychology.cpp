#include "crowd/minds/Psychology.h"

#include "platform/engine/Random.h"

namespace crowd {

Psychology::Psychology() { init_Mood_Emotion(); }

void Psychology::init_Mood_Emotion() {
  // Separate statements keep the draw order fixed.
  mood.x = engine::Random::value();
  mood.y = engine::Random::value();
  mood.z = engine::Random::value();
  emotion.x = engine::Random::value();
  emotion.y = engine::Random::value();
  emotion.z = engine::Random::value();
}

}  // namespace crowd
