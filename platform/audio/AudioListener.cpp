#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

namespace engine {

// Both setters make sure the audio system exists, so that its Reset gives a fresh engine
// unpaused audio at full volume.
void AudioListener::SetPause(bool paused) {
  Engine::Instance().EnsureSystem<AudioSystem>();
  pause_ = paused;
}

void AudioListener::SetVolume(float v) {
  Engine::Instance().EnsureSystem<AudioSystem>();
  volume_ = Mathf::Clamp01(v);
}

void AudioListener::OnEnable() {
  Engine::Instance().EnsureSystem<AudioSystem>();
  active_ = this;
}

void AudioListener::OnDisable() {
  if (active_ == this) active_.Reset();
}

}  // namespace engine
