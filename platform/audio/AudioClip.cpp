#include "platform/audio/AudioClip.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, float length) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->length = length > 0.0f ? length : 0.0f;
  return clip;
}

}  // namespace engine
