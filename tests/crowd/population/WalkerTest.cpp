// The walker's goal points and cemetery, the gaze turning a citizen to face its partner, and the
// free-space diagnostic.
#include "tests/crowd/population/CrowdWorld.h"

#include "crowd/minds/BehaviorAI.h"
#include "crowd/minds/InteractionHandler.h"
#include "crowd/population/LookAt.h"
#include "crowd/population/MeasureSpaceAround.h"

#include <gtest/gtest.h>

namespace {

using crowd::GajoCitizen;
using engine::Vector3;
namespace Vec3 = engine::Vec3;

// Fixture with a bare scene for tests that place citizens by hand. Pair sets two of them up as
// interaction partners, and the gaze tests then call the orientation code directly and read the
// animator and the transform.
class Walker : public sirens::testing::CrowdWorld {
 protected:
  void SetUp() override {
    CrowdWorld::SetUp();
    Scene();
  }
  // a and b interacting with each other, b at distance along +z from a (which is turned by yaw
  // degrees from +z), b facing a, or away from it.
  static void Pair(GajoCitizen& a, GajoCitizen& b, float distance, bool away, float yaw = 0) {
    a.transform()->SetPositionAndRotation({0, 0, 0}, engine::Quat::Euler(0, yaw, 0));
    // A yaw of 180 points b along -z, towards a at the origin, as long as distance is positive. A
    // negative distance puts b behind a while its heading stays the same.
    b.transform()->SetPositionAndRotation({0, 0, distance}, engine::Quat::Euler(0, away ? 0 : 180, 0));
    for (GajoCitizen* g : {&a, &b}) {
      crowd::InteractionHandler& h = *g->behavior->Interacao();
      h.isInteracting = true;
      h.interactingPartner(g == &a ? &b : &a);
      // The flag is cleared so that a result left by an earlier pairing cannot decide the next
      // one.
      g->anim->SetBool("frente_a_frente", false);
    }
  }
};

TEST_F(Walker, WithOneAnchorThePreferredPointAndTheCemeteryAreThatAnchor) {
  // The anchors come before the citizen, because its goal points are already filled from them when
  // Citizen returns.
  UseAnchors({{7, 0, 3}});
  GajoCitizen* c = Citizen({0, 0, 0});
  crowd::WalkerAI& w = *c->walker;
  EXPECT_EQ(w.preferedPosition, Vector3(7, 0, 3));
  EXPECT_EQ(w.cemiterio, Vector3(7, 0, 3));
  // With a single point the next one wraps round to the same anchor.
  w.getNextGoalPoint();
  EXPECT_EQ(w.preferedPosition, Vector3(7, 0, 3));
  w.initializeGoalPoints();
  EXPECT_EQ(w.goalPoints.size(), 2u) << "a second call without clearing doubles the list";
}

TEST_F(Walker, TheNextGoalPointFollowsTheAnchorsRoundAndTheTargetIsTheAgentsDestination) {
  UseAnchors({{5, 0, 0}, {0, 0, 5}, {-5, 0, 0}});
  GajoCitizen* c = Citizen({0, 0, 0});
  crowd::WalkerAI& w = *c->walker;
  // The starting index is not assumed. If it is 1, the three steps give 2, 0 and 1, which includes
  // the wrap at the end of the list.
  const int first = w.currentGoalPoint;
  for (int n = 1; n <= 3; ++n) {
    w.getNextGoalPoint();
    EXPECT_EQ(w.currentGoalPoint, (first + n) % 3);
    EXPECT_EQ(w.preferedPosition, w.goalPoints[static_cast<size_t>(w.currentGoalPoint)]);
  }
  w.target({3, 0, 4});
  EXPECT_LT(Vec3::Distance(w.target(), {3, 0, 4}), 0.1f);
  // With no points left there is nothing to step to, and the call reports that in the log.
  w.goalPoints.clear();
  w.getNextGoalPoint();
  EXPECT_TRUE(log.Contains("Nao tem goal points!!! "));
}

// How far the body still has to turn picks the playback speed of the turn.
TEST_F(Walker, TheGazeTurnsFasterTheFurtherThePartnerIsFromFacingIt) {
  GajoCitizen* a = Citizen({0, 0, 0});
  GajoCitizen* b = Citizen({0, 0, 1});
  Frames(1);
  struct Case {
    const char* what;
    float distance;
    bool away, behind;
    float yaw, playback;
    bool faceToFace;
  };
  // Facing partners get a slower turn the further apart they stand: 1.25 at 0.5, 1.05 at 1, and
  // 1.0 at 2, where the pair counts as face to face and the turning ends. A body half turned away
  // or with its partner behind plays at 2.5.
  const Case cases[] = {
      {"0.5 apart, facing: d = -0.5", 0.5f, false, false, 0, 1.25f, false},
      {"1 apart: d = -1", 1.0f, false, false, 0, 1.05f, false},
      {"2 apart: face to face", 2.0f, false, false, 0, 1.0f, true},
      {"half turned, the partner walking off: turning away", 2.0f, true, false, 80, 2.5f, false},
      {"partner behind", 1.0f, false, true, 0, 2.5f, false},
  };
  for (const Case& k : cases) {
    // Pairing afresh for each case makes the cases independent of their order; behind becomes a
    // negative distance.
    Pair(*a, *b, k.behind ? -k.distance : k.distance, k.away, k.yaw);
    a->orientation->determinesOrientation();
    EXPECT_FLOAT_EQ(a->anim->speed, k.playback) << k.what;
    EXPECT_EQ(a->anim->GetBool("frente_a_frente"), k.faceToFace) << k.what;
    EXPECT_EQ(a->orientation->isRotating, !k.faceToFace) << k.what;
  }
}

TEST_F(Walker, FaceToFaceTheBodyLooksStraightAtItsPartner) {
  GajoCitizen* a = Citizen({0, 0, 0});
  GajoCitizen* b = Citizen({0, 0, 1});
  Frames(1);
  Pair(*a, *b, 2, false);
  // Moved after Pair, so b now stands on the diagonal, 45 degrees off the +z heading that a still
  // has.
  b->transform()->SetPosition({2, 0, 2});
  // Set by hand, since this test skips determinesOrientation, which sets the flag in the test
  // above.
  a->anim->SetBool("frente_a_frente", true);
  a->orientation->snapToInteractor(-2);
  EXPECT_NEAR(Vec3::Angle(a->transform()->forward(), {1, 0, 1}), 0, 0.01f);
}

TEST_F(Walker, TheFreeSpaceCircleReachesTheNearestMeshEdge) {
  engine::GameObject* probe = engine::GameObject::Create("Probe");
  probe->transform()->SetPosition({20, 0, 0});  // 10 from the ground's edge, less its margin
  probe->AddComponent<crowd::MeasureSpaceAround>();
  Frames(1);
  engine::NavMeshHit edge;
  ASSERT_TRUE(engine::NavMesh::FindClosestEdge({20, 0, 0}, edge, engine::NavMesh::AllAreas));
  const auto chords = engine::Object::FindObjectsOfType<engine::Renderer>();
  int drawn = 0;
  for (const engine::Renderer* r : chords) {
    // The scene's other renderers are in the list as well; the chords are told apart by their
    // object name.
    if (r->gameObject()->name != "Space chord") continue;
    ++drawn;
    // The position of a chord is its midpoint, which lies nearer the centre than the circle does:
    // with 30 chords, at radius * cos(pi / 30). A radius of 10 gives about 9.945.
    EXPECT_NEAR(Vec3::Distance(r->transform()->position(), {20, 0, 0}), edge.distance * std::cos(engine::Mathf::PI / 30),
                1e-3f);
  }
  // The count also keeps the loop from passing with no chord found.
  EXPECT_EQ(drawn, crowd::MeasureSpaceAround::kSegments);
}

}  // namespace
