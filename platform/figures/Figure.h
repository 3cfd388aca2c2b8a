#pragma once
// A figure: a person drawn as an articulated body (head, torso, arms and legs) in the desktop
// session, with a look (kind, size, skin, clothes) and a pose (what it does, where its legs are in
// the stride). A headless run keeps the two values and does no work for them per frame.
//
//   engine::Figure::Attach(go, engine::FigureKind::Worker, citizenId);  // dressed from the wardrobe
//
// The figure's feet are at its object's origin and it faces the object's +z. While `animated`, the
// drawing advances its pose from the object's engine::Animator and motion (FigureAnimator);
// otherwise code sets `pose` itself.
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/figures/FigureAnimator.h"
#include "platform/figures/FigureLook.h"
#include "platform/figures/FigurePose.h"

#include <cstdint>

namespace engine {

/// A drawn person.
class Figure : public Behaviour {
 public:
  Figure() = default;
  /// Copies look, pose and animated; the copy follows its own object.
  Figure(const Figure& other);
  ~Figure() override;

  /// What it looks like.
  FigureLook look;
  /// What its body does.
  FigurePose pose;
  /// Whether the pose follows the object's animator and motion.
  bool animated = true;

  /// Gives go a figure with look (or gives its figure that look) and returns it.
  static Figure* Attach(GameObject* go, const FigureLook& look);
  /// Gives go a figure of kind dressed from the content's wardrobe by seed; the same seed, the same look.
  static Figure* Attach(GameObject* go, FigureKind kind, uint64_t seed);

  /// Moves the pose on by dt seconds when animated (the drawing calls it once a frame).
  void Animate(float dt);

  /// Joins the figures that are drawn.
  void OnEnable() override;
  /// Leaves them.
  void OnDisable() override;

 private:
  friend class FigureSystem;
  FigureAnimator animator_;
  int slot_ = -1;  // index in the figure system's list while enabled
};

}  // namespace engine
