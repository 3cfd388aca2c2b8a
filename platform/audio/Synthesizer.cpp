/*
 * Renders a recipe by adding its parts one after another into a single mono buffer and clamping
 * the sum at the end. For each sample AddPart works out the pitch, advances the phase, takes the
 * wave's value, filters it and applies the loudness envelope. Phase, filter and noise state are
 * local to a part, so parts do not disturb each other.
 */
#include "platform/audio/Synthesizer.h"

#include "platform/engine/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {
constexpr double kTwoPi = 6.283185307179586;

// FNV-1a of the name and the part's index: each noise part has its own fixed sequence.
uint32_t NoiseSeed(const std::string& name, size_t part) {
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  h = (h ^ static_cast<uint32_t>(part)) * 16777619u;
  // Xorshift never leaves zero, so a zero hash is replaced to keep the noise from being a
  // constant.
  return h ? h : 1u;
}

// One sample of a wave at phase (cycles; only the fraction matters).
float Shape(ClipRecipe::Wave wave, double phase, uint32_t& noise) {
  const double f = phase - std::floor(phase);
  switch (wave) {
    case ClipRecipe::Wave::Sine: return static_cast<float>(std::sin(kTwoPi * f));
    case ClipRecipe::Wave::Square: return f < 0.5 ? 1.0f : -1.0f;
    case ClipRecipe::Wave::Saw: return static_cast<float>(2.0 * f - 1.0);
    // Rises from -1 at f = 0 to 1 at 0.5 and falls back, passing 0 at 0.75.
    case ClipRecipe::Wave::Triangle: return static_cast<float>(f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f);
    case ClipRecipe::Wave::Noise:
      noise ^= noise << 13;  // xorshift32
      noise ^= noise >> 17;
      noise ^= noise << 5;
      return static_cast<float>(noise) / 2147483648.0f - 1.0f;
  }
  return 0.0f;
}

void AddPart(const ClipRecipe& recipe, size_t index, int rate, std::vector<float>& out) {
  const ClipRecipe::Part& p = recipe.parts[index];
  const double dt = 1.0 / rate;
  const float length = p.length > 0 ? p.length : recipe.length - p.start;
  const size_t first = static_cast<size_t>(std::max(0.0f, p.start) * static_cast<float>(rate));
  // Cuts the part at the buffer's end, which keeps the write to out[first + i] in bounds. In a 1 s
  // clip at 22050 Hz, a 1 s part starting at 0.5 s has first = 11025 and count = 11025.
  const size_t count = std::min(out.size() - std::min(first, out.size()), static_cast<size_t>(length * rate));
  const float toHz = p.toHz > 0 ? p.toHz : p.hz;
  // A one-pole low-pass: each output moves this share of the way to the input.
  const float smooth = p.lowpass > 0 ? static_cast<float>(1.0 - std::exp(-kTwoPi * p.lowpass * dt)) : 1.0f;
  uint32_t noise = NoiseSeed(recipe.name, index);
  double phase = 0;
  float filtered = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) * dt;  // seconds into the part
    // Reaches 1 exactly on the last sample; a single-sample part would otherwise divide by zero.
    const double share = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
    double hz = p.hz + (toHz - p.hz) * share;
    if (p.fmHz > 0) {
      const double wobble = std::sin(kTwoPi * p.fmHz * t);
      hz += p.fmDepth * (p.fmSquare ? (wobble >= 0 ? 1.0 : -1.0) : wobble);
    }
    // The phase is summed step by step because the pitch changes: computing it as hz * t would
    // make the wave jump during glides and wobbles. A wobble deeper than the pitch holds the phase
    // still instead of running it backwards.
    phase += std::max(0.0, hz) * dt;
    float v = Shape(p.wave, phase, noise);
    filtered += (v - filtered) * smooth;
    v = filtered;
    float gain = p.volume;
    if (p.attack > 0) gain *= static_cast<float>(std::min(1.0, t / p.attack));
    const double left = static_cast<double>(count - i) * dt;
    if (p.release > 0) gain *= static_cast<float>(std::min(1.0, left / p.release));
    if (p.tremoloHz > 0)
      gain *= 1.0f - p.tremoloDepth * 0.5f * (1.0f - static_cast<float>(std::cos(kTwoPi * p.tremoloHz * t)));
    out[first + i] += v * gain;
  }
}
}  // namespace

std::vector<float> Synthesizer::Render(const ClipRecipe& recipe, int rate) {
  std::vector<float> out(static_cast<size_t>(std::max(0.0f, recipe.length) * static_cast<float>(rate)), 0.0f);
  for (size_t i = 0; i < recipe.parts.size(); ++i) AddPart(recipe, i, rate, out);
  // Clamped after the last part, so loud parts can still cancel each other; two peaks of 0.8 sum
  // to 1.6 and come out as 1.
  for (float& v : out) v = Mathf::Clamp(v, -1.0f, 1.0f);
  return out;
}

}  // namespace engine
