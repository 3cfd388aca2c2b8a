#pragma once
// Turns a figure's look and pose into the matrices of its bones. The pose becomes joint angles:
// the legs and hips follow the speed (a walk, a run above a brisk pace, standing still at 0), the
// action bends the rest, a zombie shambles with its arms held out, and the lower foot is kept on
// the ground. Pure arithmetic, run only for figures that are drawn.
#include "platform/figures/FigureBody.h"
#include "platform/figures/FigureLook.h"
#include "platform/figures/FigurePose.h"

#include <glm/mat4x4.hpp>

#include <array>

namespace engine {

/// The bones of one figure: each maps its joint's frame, measured in body heights, to world space.
using FigureBones = std::array<glm::mat4, kFigureBones>;

/// Bone matrices from a look and a pose.
class FigureSkeleton {
 public:
  /// Metres a figure height tall covers in one gait cycle (two steps) at speed (m/s, either sign):
  /// short steps when slow, longer strides when running.
  static float CycleLength(float height, float speed);
  /// Fills bones for the figure whose object-to-world matrix is model (its feet at the object's
  /// origin, facing its +z). Bone matrices carry the height, the build (wider across, not taller)
  /// and a child's larger head.
  static void Pose(const FigureLook& look, const FigurePose& pose, const glm::mat4& model, FigureBones& bones);
};

}  // namespace engine
