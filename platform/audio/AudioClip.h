#pragma once
// A sound as the game refers to it: a name and a length. No samples are kept: playback state is
// what the game and the tests observe, and a desktop session may render it.
#include <memory>
#include <string>

namespace engine {

/// A named sound of a given length.
class AudioClip {
 public:
  /// The clip's name.
  std::string name;
  /// Length in seconds.
  float length = 0.0f;

  /// A shared clip named name, length seconds long.
  static std::shared_ptr<const AudioClip> Create(std::string name, float length);
};

}  // namespace engine
