#pragma once
// The measures of a figure's body 1 unit tall, feet at 0, facing +z: where its joints are and how
// long and thick its parts are. The skeleton places its bones with them and the desktop session
// shapes its parts with them, so the two always fit; a figure scales them by its height.
#include <cstdint>

namespace engine {

/// Bones of a figure. Each turns about its joint; the parts of the body hang on them.
enum class FigureBone : uint8_t {
  Hips,       ///< pelvis, between the hip joints; the root
  Chest,      ///< from the waist to the shoulders
  Head,       ///< from the neck
  UpperArmL,  ///< left shoulder to elbow
  ForearmL,   ///< left elbow to the fingertips
  UpperArmR,
  ForearmR,
  ThighL,     ///< left hip joint to knee
  ShinL,      ///< left knee to the sole
  ThighR,
  ShinR,
};
/// Number of bones.
inline constexpr int kFigureBones = 11;

/// Body measures in body heights.
namespace FigureBody {
/// Sole to ankle.
inline constexpr float kAnkle = 0.045f;
/// Knee to ankle.
inline constexpr float kShin = 0.245f;
/// Hip joint to knee.
inline constexpr float kThigh = 0.245f;
/// Height of the hip joints (the hips bone).
inline constexpr float kHip = kAnkle + kShin + kThigh;
/// Hip joints off the middle.
inline constexpr float kHipSide = 0.055f;
/// Height of the waist, where the chest turns.
inline constexpr float kWaist = 0.6f;
/// Height of the shoulder joints.
inline constexpr float kShoulder = 0.81f;
/// Shoulder joints off the middle.
inline constexpr float kShoulderSide = 0.115f;
/// Height of the neck, where the head turns.
inline constexpr float kNeck = 0.835f;
/// The head's radius; its centre stands kHeadCentre above the neck.
inline constexpr float kHeadRadius = 0.063f;
inline constexpr float kHeadCentre = 0.085f;
/// Shoulder to elbow.
inline constexpr float kUpperArm = 0.165f;
/// Elbow to wrist; the hand hangs below.
inline constexpr float kForearm = 0.145f;
/// Wrist to fingertips.
inline constexpr float kHand = 0.06f;
/// Half the chest's depth: how far the back stands behind the spine.
inline constexpr float kChestDepth = 0.07f;
}  // namespace FigureBody

}  // namespace engine
