// Where a pose puts a figure's feet, hands and head: standing tall on the ground, legs and arms
// swinging in turn with the feet kept down, a zombie's arms held out, seated at knee height,
// fallen on its back, a heavier build wider and no taller.
#include "platform/figures/FigureSkeleton.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace engine;
namespace Body = FigureBody;

// Checks the figure skeleton by where its end points land rather than by its joint angles. Place
// poses a look under an identity root, so the points come out in the figure's own space, with the
// ground at y = 0 and ahead along +z. Look and Walking build the inputs, and the tests compare
// heights, forward offsets and shoulder widths of the resulting Body3. No state is shared between
// tests, since a pose is worked out afresh on every call.
struct Body3 {
  glm::vec3 head, leftSole, rightSole, leftHand, rightHand, leftShoulder, rightShoulder, hips;
};

Body3 Place(const FigureLook& look, const FigurePose& pose) {
  FigureBones b;
  FigureSkeleton::Pose(look, pose, glm::mat4(1.0f), b);
  auto at = [&b](FigureBone bone, glm::vec3 p) { return glm::vec3(b[static_cast<size_t>(bone)] * glm::vec4(p, 1)); };
  // Points in the space of the shin and forearm bones, which hang down -y from knee and elbow.
  // Body lengths are fractions of the figure's height, and the bone matrix brings them to full
  // size.
  const glm::vec3 sole{0, -Body::kShin - Body::kAnkle, 0}, tip{0, -Body::kForearm - Body::kHand, 0};
  return {at(FigureBone::Head, {0, Body::kHeadCentre + Body::kHeadRadius, 0}),
          at(FigureBone::ShinL, sole),
          at(FigureBone::ShinR, sole),
          at(FigureBone::ForearmL, tip),
          at(FigureBone::ForearmR, tip),
          at(FigureBone::UpperArmL, {0, 0, 0}),
          at(FigureBone::UpperArmR, {0, 0, 0}),
          at(FigureBone::Hips, {0, 0, 0})};
}

FigureLook Look(FigureKind kind = FigureKind::Adult, float height = 1.8f, float build = 1.0f) {
  FigureLook look;
  look.kind = kind;
  look.height = height;
  look.build = build;
  return look;
}

FigurePose Walking(float phase, float speed = 1.4f) {
  FigurePose pose;
  pose.action = FigureAction::Walk;
  pose.speed = speed;
  pose.gaitPhase = phase;
  return pose;
}

TEST(FigureSkeletonTest, AStandingFigureIsAsTallAsItsLookOnTheGround) {
  for (float height : {1.2f, 1.8f}) {
    const Body3 b = Place(Look(FigureKind::Adult, height), FigurePose{});
    // The tolerance grows with the figure: 2.4 cm at 1.2 m, 3.6 cm at 1.8 m.
    EXPECT_NEAR(b.leftSole.y, 0, 0.02f * height);
    EXPECT_NEAR(b.rightSole.y, 0, 0.02f * height);
    EXPECT_NEAR(b.head.y, height, 0.03f * height);
  }
}

TEST(FigureSkeletonTest, WalkingSwingsLegsAndArmsInTurnWithTheLowerFootOnTheGround) {
  // Half a gait cycle apart, so the two poses must mirror each other.
  const Body3 a = Place(Look(), Walking(0.25f)), b = Place(Look(), Walking(0.75f));
  EXPECT_GT(a.leftSole.z - a.rightSole.z, 0.4f) << "left foot ahead";
  EXPECT_GT(a.rightHand.z - a.leftHand.z, 0.2f) << "right hand ahead";
  EXPECT_GT(b.rightSole.z - b.leftSole.z, 0.4f);
  EXPECT_GT(b.leftHand.z - b.rightHand.z, 0.2f);
  // A step of 1/16 is exact in binary, so the sum gathers no rounding error and the loop visits
  // exactly 16 phases.
  for (float phase = 0; phase < 1; phase += 0.0625f)
    for (float speed : {1.4f, 3.2f}) {
      const Body3 w = Place(Look(), Walking(phase, speed));
      // Only the lower sole is held to the ground, because the other foot may be lifted in its
      // swing.
      EXPECT_NEAR(std::min(w.leftSole.y, w.rightSole.y), 0, 0.035f) << phase << " at " << speed;
    }
}

TEST(FigureSkeletonTest, AZombieHoldsItsArmsOutAndOthersDoNot) {
  for (float phase : {0.0f, 0.3f, 0.6f}) {
    const Body3 zombie = Place(Look(FigureKind::Zombie), Walking(phase, 0.8f));
    const Body3 adult = Place(Look(), Walking(phase, 0.8f));
    // The minimum makes both hands reach forward; the maximum below keeps both of the adult's
    // hands back.
    EXPECT_GT(std::min(zombie.leftHand.z, zombie.rightHand.z), 0.45f) << phase;
    EXPECT_GT(std::min(zombie.leftHand.y, zombie.rightHand.y), 1.1f) << "at shoulder height";
    EXPECT_LT(std::max(adult.leftHand.z, adult.rightHand.z), 0.35f) << phase;
  }
}

TEST(FigureSkeletonTest, SittingAndLying) {
  FigurePose sit;
  sit.action = FigureAction::Sit;
  const Body3 seated = Place(Look(), sit);
  EXPECT_NEAR(seated.hips.y, (Body::kAnkle + Body::kShin) * 1.8f, 0.06f) << "hips at knee height";
  EXPECT_NEAR(seated.leftSole.y, 0, 0.04f) << "feet on the floor";

  FigurePose lie;
  lie.action = FigureAction::Lie;
  lie.actionPhase = 1;  // the dying state has played
  const Body3 lying = Place(Look(), lie);
  EXPECT_LT(lying.head.y, 0.3f);
  // Ahead is +z, so a fall backwards takes the head to negative z, nearly a body length from the
  // origin.
  EXPECT_LT(lying.head.z, -1.4f) << "fallen on its back";
  EXPECT_LT(lying.leftSole.y, 0.2f);
}

TEST(FigureSkeletonTest, AHeavierBuildIsWiderAndNoTaller) {
  const Body3 slim = Place(Look(FigureKind::Adult, 1.8f, 0.9f), FigurePose{});
  const Body3 broad = Place(Look(FigureKind::Adult, 1.8f, 1.4f), FigurePose{});
  const float ratio = glm::distance(broad.leftShoulder, broad.rightShoulder) /
                      glm::distance(slim.leftShoulder, slim.rightShoulder);
  // Shoulder width must scale fully with build, here by about 1.56; a part of fixed width would
  // pull the ratio towards 1.
  EXPECT_NEAR(ratio, 1.4f / 0.9f, 0.01f);
  EXPECT_NEAR(broad.head.y, slim.head.y, 0.001f);
}

}  // namespace
