#include "platform/figures/FigureSkeleton.h"

#include "platform/engine/Math.h"

#include <glm/gtc/matrix_transform.hpp>

#include <bit>
#include <cmath>

namespace engine {

namespace {
using glm::mat4;
using glm::vec3;
namespace Body = FigureBody;

constexpr float kTau = 2 * Mathf::PI;
constexpr int L = 0, R = 1;  // sides in the joint arrays

// Gait: the speed, in body heights a second, at which the swing is full and above which a walk
// turns into a run.
constexpr float kFullSwing = 0.75f;
constexpr float kRunFrom = 1.1f, kRunFull = 1.7f;
// Share of a body height a foot may roll below the ground (heel and toe) before the hips drop.
constexpr float kFootRoll = 0.015f;
// A child's head against its body.
constexpr float kChildHead = 1.28f;

// Joint angles in degrees. Parts that point up (hips, chest, head) lean forward with a positive
// pitch; limbs that hang swing forward with a positive pitch and away from the body with a
// positive roll; elbows and knees bend with a positive angle.
struct Joints {
  float lift = 0;  // whole body raised, in body heights (a jump)
  float fall = 0;  // 0 upright … 1 lying on its back
  float hipsPitch = 0, hipsRoll = 0, hipsYaw = 0;
  float chestPitch = 0, chestRoll = 0, chestYaw = 0;
  float headPitch = 0, headRoll = 0, headYaw = 0;
  float shoulderPitch[2]{}, shoulderRoll[2]{}, elbow[2]{};
  float hipPitch[2]{}, hipRoll[2]{}, knee[2]{};
};
constexpr size_t kJointFloats = sizeof(Joints) / sizeof(float);
using JointArray = std::array<float, kJointFloats>;
static_assert(sizeof(Joints) == sizeof(JointArray), "Joints holds floats only");

Joints Blend(const Joints& from, const Joints& to, float t) {
  const auto a = std::bit_cast<JointArray>(from), b = std::bit_cast<JointArray>(to);
  JointArray out;
  for (size_t i = 0; i < kJointFloats; ++i) out[i] = a[i] + (b[i] - a[i]) * t;
  return std::bit_cast<Joints>(out);
}

float SmoothStep(float from, float to, float x) {
  const float t = Mathf::InverseLerp(from, to, x);
  return t * t * (3 - 2 * t);
}

// Legs, arms and hips swinging with the speed.
void Gait(const FigureLook& look, const FigurePose& pose, Joints& j) {
  const float pace = std::fabs(pose.speed) / look.height;
  const float zombie = look.kind == FigureKind::Zombie ? 0.7f : 1.0f;
  const float amp = Mathf::Clamp01(pace / kFullSwing) * zombie;
  const float run = SmoothStep(kRunFrom, kRunFull, pace) * zombie;
  const float w = pose.gaitPhase * kTau, s = std::sin(w), c = std::cos(w);
  const float leg = Mathf::Lerp(26, 40, run) * amp, arm = Mathf::Lerp(18, 38, run) * amp;
  const float lifted = Mathf::Lerp(35, 95, run) * amp;  // the knee's bend as the foot swings through
  j.hipPitch[L] = leg * s;
  j.hipPitch[R] = -leg * s;
  j.knee[L] = 4 + 14 * run + lifted * std::max(0.0f, c);
  j.knee[R] = 4 + 14 * run + lifted * std::max(0.0f, -c);
  j.shoulderPitch[L] = -arm * s;
  j.shoulderPitch[R] = arm * s;
  for (int side : {L, R}) {
    j.shoulderRoll[side] = 5;
    j.elbow[side] = 8 + Mathf::Lerp(8, 80, run) * amp;
  }
  j.hipsYaw = 5 * amp * s;
  j.chestYaw = -7 * amp * s;
  j.chestPitch = Mathf::Lerp(2, 12, run) * amp;
}

// Breathing and a little weight on the arms, at rest.
void Breathe(const FigurePose& pose, Joints& j) {
  const float b = std::sin(kTau * pose.actionPhase);
  j.chestPitch += 1.2f * b;
  j.headPitch += -1.0f * b;
  for (int side : {L, R}) {
    j.shoulderRoll[side] += 3;
    j.elbow[side] += 6;
  }
}

// A zombie's shamble: arms held out, head lolling, body swaying over a stiff leg.
void Shamble(const FigurePose& pose, Joints& j) {
  const float w = pose.gaitPhase * kTau;
  for (int side : {L, R}) {
    j.shoulderPitch[side] = 82 + 6 * std::sin(w + side * Mathf::PI);
    j.shoulderRoll[side] = 6;
    j.elbow[side] = 10;
  }
  j.chestPitch += 14;
  j.headRoll = 18;
  j.headPitch = 10;
  j.hipsRoll = 6 * std::sin(w);
  j.chestRoll = -5 * std::sin(w);
  j.knee[R] *= 0.35f;
}

void Stance(Joints& j, float spread, float bend) {
  j.hipPitch[L] = spread;
  j.hipPitch[R] = -spread;
  for (int side : {L, R}) {
    j.knee[side] = bend;
    j.hipRoll[side] = 4;
  }
}

// Bends the body for the action; phase is the action's place in its cycle.
void Act(FigureAction action, const FigurePose& pose, Joints& j) {
  const float c = kTau * pose.actionPhase;
  switch (action) {
    case FigureAction::Stand:
      Breathe(pose, j);
      break;
    case FigureAction::Walk:
      break;
    case FigureAction::LookAround:
      j.headYaw = 55 * std::sin(c);
      j.chestYaw += 12 * std::sin(c);
      break;
    case FigureAction::Talk:
      j.shoulderPitch[R] = 38 + 14 * std::sin(2 * c);
      j.shoulderRoll[R] = 12;
      j.elbow[R] = 80 + 18 * std::sin(3 * c);
      j.shoulderPitch[L] = 12;
      j.elbow[L] = 20 + 8 * std::sin(c);
      j.headPitch = 6 * std::sin(3 * c);
      j.headYaw = 10 * std::sin(c);
      break;
    case FigureAction::Fight: {
      const float punch[2] = {std::max(0.0f, -std::sin(2 * c)), std::max(0.0f, std::sin(2 * c))};
      for (int side : {L, R}) {
        j.shoulderPitch[side] = 62 + 28 * punch[side];
        j.shoulderRoll[side] = 14 - 8 * punch[side];
        j.elbow[side] = 120 - 100 * punch[side];
      }
      j.chestYaw = 14 * (punch[R] - punch[L]);
      j.chestPitch = 8;
      Stance(j, 14, 16);
      break;
    }
    case FigureAction::Cheer: {
      const float bounce = std::max(0.0f, std::sin(2 * c));
      for (int side : {L, R}) {
        j.shoulderPitch[side] = 160;
        j.shoulderRoll[side] = 24;
        j.elbow[side] = 15 + 12 * bounce;
        j.knee[side] = 6 + 10 * (1 - bounce);
      }
      j.lift = 0.035f * bounce;
      j.headPitch = -14;
      break;
    }
    case FigureAction::Cower:
      j.chestPitch = 35;
      j.headPitch = 28;
      for (int side : {L, R}) {
        j.shoulderPitch[side] = 135;
        j.shoulderRoll[side] = 28;
        j.elbow[side] = 140;
        j.hipPitch[side] = 50;
        j.knee[side] = 95;
        j.hipRoll[side] = 6;
      }
      break;
    case FigureAction::Eat:
      j.shoulderPitch[R] = 42;
      j.shoulderRoll[R] = 12;
      j.elbow[R] = 128 + 8 * std::sin(2 * c);
      j.shoulderPitch[L] = 30;
      j.elbow[L] = 80;
      j.headPitch = 8 + 4 * std::sin(2 * c);
      break;
    case FigureAction::Work: {
      const float stroke = std::sin(2 * c);
      j.chestPitch = 28 + 8 * stroke;
      j.headPitch = 12;
      j.shoulderPitch[R] = 65 + 45 * stroke;
      j.elbow[R] = 55 - 30 * stroke;
      j.shoulderPitch[L] = 50 + 10 * stroke;
      j.elbow[L] = 35;
      Stance(j, 10, 14);
      break;
    }
    case FigureAction::Wave:
      j.shoulderRoll[R] = 150 + 18 * std::sin(3 * c);
      j.shoulderPitch[R] = 10;
      j.elbow[R] = 25;
      j.headRoll = -6;
      break;
    case FigureAction::Carry:
      for (int side : {L, R}) {
        j.shoulderPitch[side] = 16;
        j.shoulderRoll[side] = 12;
        j.elbow[side] = 28;
      }
      j.chestPitch -= 4;
      break;
    case FigureAction::Climb:
      j.hipPitch[L] = 75;
      j.knee[L] = 95;
      j.hipPitch[R] = -5;
      j.knee[R] = 10;
      j.chestPitch = 22;
      for (int side : {L, R}) {
        j.shoulderPitch[side] = 70;
        j.elbow[side] = 30;
      }
      break;
    case FigureAction::Sit:
      for (int side : {L, R}) {
        j.hipPitch[side] = 90;
        j.knee[side] = 90;
        j.hipRoll[side] = 3;
        j.shoulderPitch[side] = 25;
        j.elbow[side] = 60;
      }
      j.chestPitch = -5;
      break;
    case FigureAction::Lie: {
      // A state that plays once holds at its end; the fall takes the first 60 % of it.
      j.fall = SmoothStep(0, 0.6f, pose.actionPhase);
      for (int side : {L, R}) {
        j.shoulderRoll[side] = 40 * j.fall;
        j.hipRoll[side] = 8 * j.fall;
        j.elbow[side] = 15;
      }
      j.headRoll = 20 * j.fall;
      break;
    }
  }
}

// Whether the action owns the arms, so a zombie's outstretched arms do not replace them.
bool MovesArms(FigureAction a) { return a != FigureAction::Stand && a != FigureAction::Walk; }

Joints Compose(const FigureLook& look, const FigurePose& pose, FigureAction action) {
  Joints j;
  Gait(look, pose, j);
  const bool legs = action == FigureAction::Fight || action == FigureAction::Cower ||
                    action == FigureAction::Climb || action == FigureAction::Sit || action == FigureAction::Lie;
  if (legs) j = Joints{};
  Act(action, pose, j);
  if (look.kind == FigureKind::Zombie && !MovesArms(action)) Shamble(pose, j);
  return j;
}

// How far the hips must come down for the lower sole to reach the ground, in body heights. The
// foot hangs below the ankle along the shin, so a bent leg reaches down less.
float GroundDrop(const Joints& j) {
  float reach = 0;
  for (int side : {L, R}) {
    const float thigh = j.hipPitch[side] * Mathf::Deg2Rad, shin = (j.hipPitch[side] - j.knee[side]) * Mathf::Deg2Rad;
    const float down = (Body::kThigh * std::cos(thigh) + (Body::kShin + Body::kAnkle) * std::cos(shin)) *
                       std::cos(j.hipRoll[side] * Mathf::Deg2Rad);
    reach = std::max(reach, down);
  }
  const float drop = std::max(0.0f, Body::kHip - reach);
  return drop - std::min(drop, 2 * kFootRoll) * 0.5f;
}

mat4 Rotate(const mat4& m, float degrees, vec3 axis) { return glm::rotate(m, degrees * Mathf::Deg2Rad, axis); }

// A part that points up, turned at its joint: yaw, then pitch forward, then roll.
mat4 Upright(const mat4& parent, vec3 joint, float pitch, float yaw, float roll) {
  mat4 m = glm::translate(parent, joint);
  m = Rotate(m, yaw, {0, 1, 0});
  m = Rotate(m, pitch, {1, 0, 0});
  return Rotate(m, roll, {0, 0, 1});
}

// A hanging limb on side (-1 left, 1 right): raised away from the body, then swung forward.
mat4 Hanging(const mat4& parent, vec3 joint, float pitch, float roll, float side) {
  mat4 m = glm::translate(parent, joint);
  m = Rotate(m, roll * side, {0, 0, 1});
  return Rotate(m, -pitch, {1, 0, 0});
}

// The lower part of a limb, bent at its joint (elbows forward, knees back).
mat4 Bent(const mat4& parent, float length, float degrees, float direction) {
  return Rotate(glm::translate(parent, {0, -length, 0}), direction * degrees, {1, 0, 0});
}
}  // namespace

float FigureSkeleton::CycleLength(float height, float speed) {
  const float pace = std::fabs(speed) / height;
  const float swing = std::max(0.35f, Mathf::Clamp01(pace / kFullSwing));
  return height * swing * Mathf::Lerp(0.8f, 1.25f, SmoothStep(kRunFrom, kRunFull, pace));
}

void FigureSkeleton::Pose(const FigureLook& look, const FigurePose& pose, const mat4& model, FigureBones& bones) {
  Joints j = Compose(look, pose, pose.action);
  if (pose.blend < 1) j = Blend(Compose(look, pose, pose.previous), j, Mathf::Clamp01(pose.blend));
  const float build = look.build, depth = 0.6f + 0.4f * build;
  const float hips = Body::kHip - GroundDrop(j) + j.lift;

  // Falling backwards about the feet; the back comes to rest on the ground.
  mat4 body = glm::scale(model, vec3(look.height));
  body = Rotate(glm::translate(body, {0, j.fall * Body::kChestDepth, 0}), -90 * j.fall, {1, 0, 0});

  const mat4 pelvis = Upright(body, {0, hips, 0}, j.hipsPitch, j.hipsYaw, j.hipsRoll);
  const mat4 chest = Upright(pelvis, {0, Body::kWaist - Body::kHip, 0}, j.chestPitch, j.chestYaw, j.chestRoll);
  const mat4 head = Upright(chest, {0, Body::kNeck - Body::kWaist, 0}, j.headPitch, j.headYaw, j.headRoll);
  const vec3 wide{build, 1, depth}, limb{build, 1, build};
  auto at = [&bones](FigureBone b) -> mat4& { return bones[static_cast<size_t>(b)]; };
  at(FigureBone::Hips) = glm::scale(pelvis, wide);
  at(FigureBone::Chest) = glm::scale(chest, wide);
  at(FigureBone::Head) = glm::scale(head, vec3(look.kind == FigureKind::Child ? kChildHead : 1.0f));

  for (int side : {L, R}) {
    const float sign = side == L ? -1.0f : 1.0f;
    const mat4 upper = Hanging(chest, {sign * Body::kShoulderSide * build, Body::kShoulder - Body::kWaist, 0},
                               j.shoulderPitch[side], j.shoulderRoll[side], sign);
    const mat4 thigh = Hanging(pelvis, {sign * Body::kHipSide * build, 0, 0}, j.hipPitch[side], j.hipRoll[side], sign);
    const int arm = side == L ? 0 : 2, leg = side == L ? 0 : 2;
    bones[static_cast<size_t>(FigureBone::UpperArmL) + arm] = glm::scale(upper, limb);
    bones[static_cast<size_t>(FigureBone::ForearmL) + arm] =
        glm::scale(Bent(upper, Body::kUpperArm, j.elbow[side], -1), limb);
    bones[static_cast<size_t>(FigureBone::ThighL) + leg] = glm::scale(thigh, limb);
    bones[static_cast<size_t>(FigureBone::ShinL) + leg] = glm::scale(Bent(thigh, Body::kThigh, j.knee[side], 1), limb);
  }
}

}  // namespace engine
