#pragma once
// A sound as the game refers to it: a name, a length and, for clips that can be heard, mono samples
// at their own rate. Clips made with a length alone are silent: their playback state is what the
// game and the tests observe. Clips by name come from the sound bank (content/Resources/Audio).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A named sound of a given length.
class AudioClip {
 public:
  /// The clip's name.
  std::string name;
  /// Length in seconds.
  float length = 0.0f;
  /// Mono samples in [-1, 1] (empty for a silent clip).
  std::vector<float> samples;
  /// Samples per second of samples (0 for a silent clip).
  int frequency = 0;

  /// A shared silent clip named name, length seconds long.
  static std::shared_ptr<const AudioClip> Create(std::string name, float length);
  /// A shared audible clip; its length is the samples' duration.
  static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples, int frequency);
  /// The sound bank's clip named name ("siren_fire"), made on first use; null, with a warning, when
  /// the bank has no such clip.
  static std::shared_ptr<const AudioClip> Load(std::string_view name);
};

}  // namespace engine
