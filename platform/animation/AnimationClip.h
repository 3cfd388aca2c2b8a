#pragma once
// A piece of animation as the animator plays it: a length, whether it wraps, and the root motion
// it carries as a forward speed and a turn rate. Clips ship inside controllers (content); the
// ones a controller lists become the engine's loaded clips, found by name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An animation clip.
class AnimationClip {
 public:
  /// The clip's name.
  std::string name;
  /// Length in seconds at speed 1 (a length of 0 or less plays as 1 s).
  float length = 1.0f;
  /// Whether playback wraps at the end; otherwise it holds the last pose.
  bool isLooping = false;
  /// Root motion: forward speed in units per second.
  float rootSpeed = 0.0f;
  /// Root motion: turn rate in degrees per second about the up axis (positive turns right).
  float rootTurn = 0.0f;

  /// Adds clip to the loaded clips and returns it; a clip of that name already loaded is kept
  /// and returned instead (with a warning when the two differ).
  static std::shared_ptr<const AnimationClip> Register(AnimationClip clip);
  /// The loaded clip named name, or null.
  static std::shared_ptr<const AnimationClip> Find(std::string_view name);
  /// Every loaded clip, in load order.
  static const std::vector<std::shared_ptr<const AnimationClip>>& LoadedClips();
  /// Forgets the loaded clips (a fresh engine).
  static void ClearLoaded();
};

}  // namespace engine
