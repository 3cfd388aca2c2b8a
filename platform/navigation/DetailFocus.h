#pragma once
// Where the crowd steers with the most care: around the main camera, which in this game follows
// the player's vehicle. Finding the main camera walks every object, so the one found is kept and
// looked for again only once a second of frames, or as soon as it stops being the main camera.
#include "platform/engine/Camera.h"
#include "platform/engine/Ref.h"

namespace engine {

/// The main camera's position, found cheaply frame after frame.
class DetailFocus {
 public:
  /// The main camera's position this frame into at; false when the scene has no main camera.
  bool Find(Vector3& at);
  /// Forgets the camera (a new scene).
  void Reset();

 private:
  // Frames between searches for the main camera (a second at 60 frames per second).
  static constexpr int kSearchEvery = 60;

  Ref<Camera> camera_;
  int framesSinceSearch_ = kSearchEvery;  // the first call searches
};

}  // namespace engine
