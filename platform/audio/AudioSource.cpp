/*
 * Keeps a sound emitter's playback state on game time, while the mixer tracks its own sample
 * cursors. Enabling registers the source with the audio system, whose animation step calls Advance
 * to move the clocks and end what has run out; disabling silences the source and unregisters it.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

// slot_, the clocks and the one-shots are left at their defaults. A copied slot_ would make Add
// take the new source for one already listed, and its Remove would clear the other source's entry.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), clip(other.clip), loop(other.loop), playOnAwake(other.playOnAwake), pitch(other.pitch),
      spatialBlend(other.spatialBlend), minDistance(other.minDistance), maxDistance(other.maxDistance),
      volume_(other.volume_), priority_(other.priority_) {}

AudioSource::~AudioSource() {
  // The system's list holds raw pointers, so a source still listed has to leave it before its
  // memory goes.
  if (slot_ >= 0)
    if (auto* system = Engine::Instance().GetSystem<AudioSystem>()) system->Remove(this);
}

void AudioSource::SetVolume(float v) { volume_ = Mathf::Clamp01(v); }

void AudioSource::SetPriority(int p) { priority_ = Mathf::Clamp(p, 0, 256); }

void AudioSource::OnEnable() {
  Engine::Instance().EnsureSystem<AudioSystem>()->Add(this);
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (auto* system = Engine::Instance().GetSystem<AudioSystem>()) system->Remove(this);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("AudioSource on '" + gameObject()->name + "': cannot play a disabled audio source");
    return;
  }
  if (!clip) return;
  playing_ = true;
  time_ = 0.0f;
  cursor_ = 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> c, float volumeScale) {
  if (!c) {
    Debug::LogWarning("AudioSource on '" + gameObject()->name + "': PlayOneShot was given no clip");
    return;
  }
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("AudioSource on '" + gameObject()->name + "': cannot play a disabled audio source");
    return;
  }
  oneShots_.push_back({std::move(c), volumeScale, 0.0f});
}

void AudioSource::Stop() {
  playing_ = false;
  time_ = 0.0f;
  oneShots_.clear();
}

void AudioSource::Advance(float dt) {
  // The clip runs at its pitch, as the mixer plays it: a lowered engine note ends later.
  dt *= std::max(0.0f, pitch);
  if (playing_) {
    // clip can be cleared from outside after Play; the length of 0 then ends playback in this
    // step.
    const float length = clip ? clip->length : 0.0f;
    time_ += dt;
    if (time_ >= length) {
      if (loop && length > 0.0f) {
        // Carries the overshoot into the next round: 1.9 s plus a step of 0.3 s in a 2 s clip
        // gives 0.2 s.
        time_ = std::fmod(time_, length);
      } else {
        playing_ = false;
        time_ = 0.0f;
      }
    }
  }
  for (OneShot& s : oneShots_) s.elapsed += dt;
  std::erase_if(oneShots_, [](const OneShot& s) { return s.elapsed >= s.clip->length; });
}

}  // namespace engine
