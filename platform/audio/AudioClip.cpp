/*
 * Builds clips that are filled in here and then shared as const, while Load passes names to the
 * sound bank.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/SoundBank.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, float length) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->length = length > 0.0f ? length : 0.0f;
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int frequency) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->frequency = frequency > 0 ? frequency : 0;
  // 22050 samples at 44100 per second give 0.5; a frequency of 0 skips the division.
  clip->length = clip->frequency ? static_cast<float>(samples.size()) / static_cast<float>(clip->frequency) : 0.0f;
  // Moved last, because the length above needs samples.size().
  clip->samples = std::move(samples);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view name) { return SoundBank::Get(name); }

}  // namespace engine
