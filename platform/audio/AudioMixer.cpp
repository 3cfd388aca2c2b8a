#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Highest playback speed a source may ask for; beyond it a clip is skipped through too coarsely.
constexpr float kMaxPitch = 4.0f;
// Panning gains are scaled so that a sound straight ahead is at full volume on both channels.
constexpr float kCentreGain = 1.41421356f;

// Volume of a positioned sound at distance d: full within minDistance, then minDistance / d, and
// nothing past maxDistance.
float Falloff(const AudioSource& s, float d) {
  if (d > s.maxDistance) return 0.0f;
  const float near = std::max(s.minDistance, 1e-3f);
  return d <= near ? 1.0f : near / d;
}
}  // namespace

AudioMixer::AudioMixer(int rate) : rate_(rate > 0 ? rate : 44100) { voices_.reserve(64); }

void AudioMixer::Collect(const std::vector<AudioSource*>& sources, const Ear& ear) {
  voices_.clear();
  const float master = AudioListener::volume();
  for (AudioSource* s : sources) {
    if (!s || (!s->playing_ && s->oneShots_.empty())) continue;
    // Distance and side blend from nothing (spatialBlend 0) to all (1); panning keeps the power.
    const Vector3 offset = s->transform()->position() - ear.position;
    const float d = Vec3::Magnitude(offset);
    const float blend = Mathf::Clamp01(s->spatialBlend);
    const float gain = s->volume() * master * Mathf::Lerp(1.0f, Falloff(*s, d), blend);
    const float side = d > 1e-3f ? Vec3::Dot(offset / d, ear.right) * blend : 0.0f;
    const float angle = (Mathf::Clamp(side, -1.0f, 1.0f) + 1.0f) * Mathf::PI * 0.25f;
    const float left = gain * std::cos(angle) * kCentreGain, right = gain * std::sin(angle) * kCentreGain;
    if (s->playing_ && s->clip && s->clip->frequency > 0)
      voices_.push_back({s, s->clip.get(), &s->cursor_, s->loop, left, right, s->priority()});
    for (AudioSource::OneShot& shot : s->oneShots_)
      if (shot.clip->frequency > 0)
        voices_.push_back({s, shot.clip.get(), &shot.cursor, false, left * shot.volumeScale,
                           right * shot.volumeScale, s->priority()});
  }
  if (static_cast<int>(voices_.size()) > kVoices) {
    std::stable_sort(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
      if (a.priority != b.priority) return a.priority < b.priority;
      return a.left + a.right > b.left + b.right;
    });
    voices_.resize(kVoices);
  }
}

void AudioMixer::Mix(const std::vector<AudioSource*>& sources, const Ear& ear, float* out, int frames) {
  std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
  voicesLastMix_ = 0;
  if (AudioListener::pause() || frames <= 0) return;
  Collect(sources, ear);
  voicesLastMix_ = static_cast<int>(voices_.size());
  for (const Voice& v : voices_) Render(v, out, frames);
  for (int i = 0; i < frames * 2; ++i) out[i] = Mathf::Clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::Render(const Voice& v, float* out, int frames) const {
  const std::vector<float>& samples = v.clip->samples;
  const double size = static_cast<double>(samples.size());
  if (size < 2) return;
  const double step = static_cast<double>(Mathf::Clamp(v.source->pitch, 0.0f, kMaxPitch)) * v.clip->frequency / rate_;
  double& cursor = *v.cursor;
  for (int i = 0; i < frames; ++i) {
    if (cursor >= size) {
      if (!v.loop) break;
      cursor = std::fmod(cursor, size);
    }
    // Linear interpolation between neighbouring samples; a loop's last sample leads into its first.
    const size_t at = static_cast<size_t>(cursor);
    const float frac = static_cast<float>(cursor - static_cast<double>(at));
    const float next = at + 1 < samples.size() ? samples[at + 1] : (v.loop ? samples[0] : 0.0f);
    const float s = samples[at] + (next - samples[at]) * frac;
    out[2 * i] += s * v.left;
    out[2 * i + 1] += s * v.right;
    cursor += step;
  }
}

}  // namespace engine
