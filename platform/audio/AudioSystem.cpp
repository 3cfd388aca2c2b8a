#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

#include <algorithm>

namespace engine {

void AudioSystem::Add(AudioSource* source) {
  if (source->slot_ >= 0) return;
  source->slot_ = static_cast<int>(sources_.size());
  sources_.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) {
  if (source->slot_ < 0) return;
  sources_[source->slot_] = nullptr;
  source->slot_ = -1;
  holes_ = true;
}

void AudioSystem::AnimationStep(float dt) {
  if (holes_) {
    std::erase(sources_, nullptr);
    for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->slot_ = static_cast<int>(i);
    holes_ = false;
  }
  if (AudioListener::pause_) return;
  for (AudioSource* s : sources_)
    if (s) s->Advance(dt);
}

void AudioSystem::Reset() {
  for (AudioSource* s : sources_)
    if (s) s->slot_ = -1;
  sources_.clear();
  holes_ = false;
  AudioListener::pause_ = false;
  AudioListener::volume_ = 1.0f;
}

}  // namespace engine
