#pragma once
// How the sound bank makes a clip: a sum of parts, each a wave of one shape that sounds from a
// start time for a length, its pitch gliding, wobbling (a siren's wail) or jumping between two
// tones (a hi-lo siren), its loudness shaped by attack, release and tremolo, and optionally
// softened by a low-pass filter. Values come from content/Resources/Audio/clips.json.
#include <string>
#include <vector>

namespace engine {

/// One synthesized clip's description.
struct ClipRecipe {
  /// The shape of a part's wave.
  enum class Wave { Sine, Square, Saw, Triangle, Noise };

  /// One voice of the clip.
  struct Part {
    /// Wave shape.
    Wave wave = Wave::Sine;
    /// When it starts, seconds into the clip [0, length).
    float start = 0;
    /// How long it sounds in seconds [0, 60]; 0 runs to the clip's end.
    float length = 0;
    /// Pitch at the start in Hz (0, 20000] (ignored by noise).
    float hz = 440;
    /// Pitch at the end in Hz [0, 20000], reached by a linear glide; 0 keeps hz.
    float toHz = 0;
    /// Pitch modulation rate in Hz [0, 1000] (0: none); one cycle is one wail or one hi-lo pair.
    float fmHz = 0;
    /// Pitch modulation depth in Hz either side of the pitch [0, 10000].
    float fmDepth = 0;
    /// Modulation jumps between the two tones instead of sweeping (hi-lo).
    bool fmSquare = false;
    /// Peak loudness in [0, 1].
    float volume = 0.5f;
    /// Fade-in and fade-out in seconds [0, 60].
    float attack = 0.005f, release = 0.005f;
    /// Loudness modulation rate in Hz [0, 1000] (0: none) and depth in [0, 1].
    float tremoloHz = 0, tremoloDepth = 0;
    /// Low-pass cut-off in Hz [0, 20000] (0: none).
    float lowpass = 0;
  };

  /// The name content asks for.
  std::string name;
  /// Length in seconds (0, 60].
  float length = 1;
  /// The voices, summed.
  std::vector<Part> parts;
};

}  // namespace engine
