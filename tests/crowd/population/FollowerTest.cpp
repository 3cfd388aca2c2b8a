// Followers: an adult companion's distance bands, a child running ahead of its leader and waiting
// for it, and a follower whose leader is gone.
#include "tests/crowd/population/CrowdWorld.h"

#include <gtest/gtest.h>

namespace {

using crowd::GajoCitizen;
using crowd::GajoFollower;
using engine::Vector3;
namespace Vec3 = engine::Vec3;

class Follower : public sirens::testing::CrowdWorld {
 protected:
  void SetUp() override {
    CrowdWorld::SetUp();
    Scene();
    UseAnchors({{0, 0, 20}});
    leader = Citizen({0, 0, 0});
    Frames(1);
    leader->walker->target({0, 0, 20});
    Frames(1);
  }
  GajoFollower* Make(GajoFollower::WalkingMode mode, const Vector3& at) {
    engine::GameObject* copy = engine::Object::Instantiate(Figure("Companion"), at, engine::Quat::Identity());
    auto* f = copy->AddComponent<GajoFollower>();
    f->init(leader, mode);
    Frames(1);
    return f;
  }
  // One frame of following, from where the leader and the follower stand.
  void Follow(GajoFollower& f, const Vector3& at) {
    leader->transform()->SetPositionAndRotation({0, 0, 0}, engine::Quat::Identity());
    f.transform()->SetPosition(at);
    Agent(*leader).SetVelocity({0, 0, 1});
    Agent(*leader).SetSpeed(4);
    f.podeAndar = true;
    f.Update();
  }
  GajoCitizen* leader = nullptr;
};

TEST_F(Follower, AnAdultCompanionKeepsToItsDistanceBands) {
  GajoFollower* f = Make(GajoFollower::WalkingMode::ADULT, {1, 0, -1});
  EXPECT_FLOAT_EQ(f->runningDistance, 2);
  EXPECT_FLOAT_EQ(f->threeQuarterRunningDistance, 1.5f);
  EXPECT_FLOAT_EQ(f->halfRunningDistance, 1);
  const float M = leader->anim->GetFloat("value_MoodArousal");
  struct Case {
    const char* what;
    Vector3 at;
    float speed;         // the follower's agent speed after the frame (0: unchanged)
    float mood;          // × the leader's mood
    float leaderSpeed;   // the leader's agent speed along its way afterwards
  };
  const Case cases[] = {
      {"far behind: the leader waits, the companion runs at three times its speed", {0, 0, -3}, 12, 1.25f, 0.3f},
      {"3 to 4 radii behind: speed 3, whatever the leader's", {0, 0, -1.7f}, 3, 1.1f, 1},
      {"2 to 3 radii behind: speed 2", {0, 0, -1.2f}, 2, 1.05f, 1},
      {"far ahead: half the leader's speed", {0, 0, 3}, 2, 0.75f, 1},
      {"a little ahead: a tenth of it", {0, 0, 1.5f}, 0.4f, 0.85f, 1},
  };
  for (const Case& k : cases) {
    Follow(*f, k.at);
    EXPECT_FLOAT_EQ(Agent(*f).speed(), k.speed) << k.what;
    EXPECT_FLOAT_EQ(f->mood, M * k.mood) << k.what;
    EXPECT_FLOAT_EQ(f->anim->GetFloat("value_MoodArousal"), M * k.mood) << k.what;
    EXPECT_NEAR(Agent(*leader).velocity().z, k.leaderSpeed, 1e-5f) << k.what;
  }
}

TEST_F(Follower, AnAdultCompanionAsFarFromEitherSideTakesTheLeft) {
  GajoFollower* f = Make(GajoFollower::WalkingMode::ADULT, {0, 0, -3});
  Follow(*f, {0, 0, -3});
  EXPECT_EQ(f->closestSide, Vector3(-0.5f, 0, 0));
  Follow(*f, {0.2f, 0, -3});
  EXPECT_EQ(f->closestSide, Vector3(0.5f, 0, 0));
}

TEST_F(Follower, AChildRunsToAPointAheadOfItsLeaderAndWaitsWhenAhead) {
  GajoFollower* child = Make(GajoFollower::WalkingMode::CHILD, {1, 0, -3});
  // The leader stands on its own target: the child never counts as ahead and runs on.
  leader->walker->target(leader->transform()->position());
  Frames(1);
  Follow(*child, {1, 0, -3});
  EXPECT_FLOAT_EQ(Agent(*child).speed(), 8) << "twice the leader's, being far";
  EXPECT_TRUE(child->anim->GetBool("run"));
  const Vector3 d = Agent(*child).destination();
  EXPECT_NEAR(std::abs(d.x), 1.0f, 0.1f) << "two leader radii to one side";
  EXPECT_NEAR(d.z, 3.0f, 0.1f) << "three ahead";
  EXPECT_LT(Vec3::Angle(Agent(*leader).velocity(), {1, 0, -3}), 0.1f) << "the leader is held back";

  // Ahead of the leader on the way: the child stops and turns slowly towards its leader.
  leader->walker->target({0, 0, 20});
  Frames(1);
  child->transform()->SetRotation(engine::Quat::Identity());
  Follow(*child, {0, 0, 5});
  EXPECT_EQ(Agent(*child).velocity(), Vector3(0, 0, 0));
  EXPECT_NEAR(Vec3::Angle(child->transform()->forward(), Vec3::forward), child->step * engine::Mathf::Rad2Deg, 1e-3f);
}

TEST_F(Follower, AFollowerWhoseLeaderIsGoneLeavesWithIt) {
  GajoFollower* f = Make(GajoFollower::WalkingMode::ADULT, {1, 0, -1});
  const engine::Ref<GajoFollower> follower = f;
  leader->remove();
  Frames(2);
  EXPECT_FALSE(follower);
}

}  // namespace
