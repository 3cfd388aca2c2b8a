/*
 * Keeps the list of enabled sources, advances their clocks once per animation step and tops up the
 * output device's queue with freshly mixed frames. Sources may leave while others hold indices
 * into the list, so removal leaves a null that Compact sweeps out before the list is next advanced
 * or mixed.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"
#include "platform/engine/Transform.h"

#include <algorithm>

namespace engine {

AudioSystem& AudioSystem::Get() { return *Engine::Instance().EnsureSystem<AudioSystem>(); }

void AudioSystem::Add(AudioSource* source) {
  if (source->slot_ >= 0) return;
  source->slot_ = static_cast<int>(sources_.size());
  sources_.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) {
  if (source->slot_ < 0) return;
  // Erasing here would shift the later sources and make their slot_ values wrong.
  sources_[source->slot_] = nullptr;
  source->slot_ = -1;
  holes_ = true;
}

void AudioSystem::Compact() {
  if (!holes_) return;
  std::erase(sources_, nullptr);
  for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->slot_ = static_cast<int>(i);
  holes_ = false;
}

Ear AudioSystem::ListenerEar() const {
  const AudioListener* listener = AudioListener::active_.get();
  if (!listener || !listener->isActiveAndEnabled()) return {};
  return {listener->transform()->position(), listener->transform()->right()};
}

void AudioSystem::Mix(float* out, int frames) {
  Compact();
  mixer_.Mix(sources_, ListenerEar(), out, frames);
}

void AudioSystem::AnimationStep(float dt) {
  // The loop below calls Advance without a null check, so the holes must be gone first.
  Compact();
  if (!AudioListener::pause_)
    for (AudioSource* s : sources_) s->Advance(dt);
  if (!output_.isOpen()) return;
  // At 44100 Hz the target is 4410 frames; with 3000 still queued, 1410 are mixed now.
  const int wanted = static_cast<int>(kQueueAhead * output_.rate()) - output_.queuedFrames();
  if (wanted <= 0) return;
  buffer_.resize(static_cast<size_t>(wanted) * 2);
  mixer_.Mix(sources_, ListenerEar(), buffer_.data(), wanted);
  output_.Queue(buffer_.data(), wanted);
}

void AudioSystem::StartOutput(bool headless) {
  if (headless) {
    Debug::Log("Audio: headless run, no sound");
    return;
  }
  if (output_.isOpen() || output_.Open(kRate))
    Debug::Log(Str("Audio: sound through the ", output_.driver(), " driver at ", output_.rate(), " Hz"));
  else
    Debug::Log(Str("Audio: no audio device (", output_.error(), "); the game stays silent"));
  // The mixer is rebuilt for the rate the device reports, as it was constructed for kRate.
  if (output_.isOpen()) mixer_ = AudioMixer(output_.rate());
}

void AudioSystem::StopOutput() { output_.Close(); }

void AudioSystem::Reset() {
  for (AudioSource* s : sources_)
    if (s) s->slot_ = -1;
  sources_.clear();
  holes_ = false;
  AudioListener::pause_ = false;
  AudioListener::volume_ = 1.0f;
  AudioListener::active_.Reset();
}

}  // namespace engine
