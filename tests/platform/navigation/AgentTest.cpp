// Navigation agents on DetourCrowd: reaching a destination, position coupling, placement.
#include "NavigationScene.h"
#include "tests/support/EngineFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace sirens::testing;
using ::testing::FloatNear;

namespace {

// Runs agents over a baked ground with one obstacle and compares two positions: the simulated one,
// nextPosition, and the transform's. Build loads the scene and steps one frame, so walkers made in
// its callback are placed by the time it returns. Tests then send, stop, warp or move an agent,
// step frames and read both positions back. Checks made with no frame in between pin down what
// takes effect within the call itself.
class Agent : public EngineFixture {
 protected:
  // The callback runs inside the scene's builder, after the ground, so its walkers exist before
  // the mesh is baked. Tests capture their agent pointer by reference and may use it once Build
  // returns.
  void Build(std::function<void()> more = {}) {
    LoadBuiltScene([more] {
      BuildGroundWithObstacle();
      if (more) more();
    });
    Frames(1);
  }
  static NavMeshAgent* Walker(const Vector3& at) {
    GameObject* go = GameObject::Create("Walker");
    go->transform()->SetPosition(at);
    return go->AddComponent<NavMeshAgent>();
  }
};

TEST_F(Agent, ReachesItsDestinationAroundTheObstacleAndStopsWithinItsStoppingDistance) {
  NavMeshAgent* agent = nullptr;
  Build([&] { agent = Walker({-6, 0, 0.3f}); });
  ASSERT_TRUE(agent->isOnNavMesh()) << "agents made with the scene are placed once the mesh is baked";
  agent->SetStoppingDistance(1.0f);
  const Vector3 goal(6, 0, 0);
  ASSERT_TRUE(agent->SetDestination(goal));
  // The request is accepted at once but the path is not there yet; it needs frames to be found.
  EXPECT_TRUE(agent->pathPending());
  bool crossed = false;
  for (int i = 0; i < 60 * 8; ++i) {
    Frames(1);
    // Looked at on every frame, since the final position alone would not show a walk straight
    // through the block.
    crossed = crossed || OverBlock(agent->transform()->position());
  }
  EXPECT_FALSE(crossed);
  EXPECT_TRUE(agent->hasPath());
  EXPECT_FALSE(agent->pathPending());
  const float left = Vec3::Distance(agent->transform()->position(), goal);
  EXPECT_LE(left, 1.05f);
  EXPECT_GE(left, 0.8f) << "it stops at its stopping distance, not on the goal";
  EXPECT_LT(Vec3::Magnitude(agent->velocity()), 0.05f);
  EXPECT_THAT(agent->remainingDistance(), FloatNear(left, 0.05f));
  EXPECT_THAT(agent->destination().x, FloatNear(6, 0.01f));
}

TEST_F(Agent, WithPositionUpdatesOffTheSimulationMovesAndTheTransformStays) {
  NavMeshAgent* agent = nullptr;
  Build([&] { agent = Walker({-6, 0, 5}); });
  agent->SetUpdatePosition(false);
  // Read after Build, because placing the agent on the mesh may already have shifted its
  // transform.
  const Vector3 start = agent->transform()->position();
  agent->SetDestination({6, 0, 5});
  Frames(60);
  EXPECT_EQ(agent->transform()->position(), start);
  EXPECT_GT(agent->nextPosition().x, start.x + 1.5f);
  EXPECT_GT(agent->velocity().x, 0.5f);

  // Setting the next position moves the simulation (along the mesh), not the transform.
  agent->SetNextPosition({-3, 0, 5});
  // No frame has run since the call, so the simulation must have moved within it.
  EXPECT_THAT(agent->nextPosition().x, FloatNear(-3, 0.01f));
  EXPECT_EQ(agent->transform()->position(), start);
  Frames(1);
  EXPECT_LT(agent->nextPosition().x, -2.5f) << "the agent goes on from there";

  agent->SetUpdatePosition(true);
  // Switching updates back on brings the transform to the simulated position at once, without
  // waiting for a frame.
  EXPECT_EQ(agent->transform()->position(), agent->nextPosition());
}

TEST_F(Agent, SettingTheNextPositionWithUpdatesOnMovesTheTransformToo) {
  NavMeshAgent* agent = nullptr;
  Build([&] { agent = Walker({-6, 0, 5}); });
  agent->SetBaseOffset(-0.1f);
  agent->SetNextPosition({-4, 0, 5});
  EXPECT_THAT(agent->transform()->position().x, FloatNear(-4, 0.01f));
  // The mesh lies at about y = 0, so an offset of -0.1 puts the transform at -0.1.
  EXPECT_THAT(agent->transform()->position().y, FloatNear(-0.1f, 0.02f)) << "held at the base offset";
}

// Someone else moving the transform of an agent that drives it: a step or a teleport.
class MovedTransform : public Agent, public ::testing::WithParamInterface<float> {};

TEST_P(MovedTransform, TakesTheAgentAlongAndKeepsItsDestination) {
  NavMeshAgent* agent = nullptr;
  Build([&] { agent = Walker({-6, 0, 6}); });
  agent->SetDestination({6, 0, 6});
  Frames(2);
  // The walker starts at z = 6, so the shifts of 0.5 and 10 land it near z = 5.5 and z = -4, both
  // on the ground.
  const Vector3 moved = agent->transform()->position() + Vector3(0, 0, -GetParam());
  agent->transform()->SetPosition(moved);
  Frames(1);
  EXPECT_LT(Vec3::Distance(agent->nextPosition(), moved), 0.2f);
  EXPECT_TRUE(agent->isOnNavMesh());
  Frames(60);
  // Measured from the place it was moved to, so the move itself does not count as progress.
  EXPECT_GT(Vec3::Distance(agent->transform()->position(), moved), 1.5f) << "still on its way";
  EXPECT_TRUE(agent->hasPath());
  EXPECT_THAT(agent->destination().z, FloatNear(6, 0.01f));
}

INSTANTIATE_TEST_SUITE_P(Distances, MovedTransform, ::testing::Values(0.5f, 10.0f));

TEST_F(Agent, AnAgentOffTheMeshIsNotOnItAndCannotBeSent) {
  NavMeshAgent* agent = nullptr;
  Build([&] { agent = Walker({40, 0, 40}); });
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->isOnOffMeshLink());
  EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
  EXPECT_TRUE(log.Contains(LogType::Error, "placed on a NavMesh"));
  EXPECT_FALSE(agent->hasPath());
  // A refused destination does not spoil the agent: warping it to a point on the mesh puts it back
  // in use.
  EXPECT_TRUE(agent->Warp({-5, 0, 5}));
  EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(Agent, AnAgentAddedAtRunTimeTakesTheDefaultsAndIsPlacedAtOnce) {
  Build();
  GameObject* go = GameObject::Create("Late");
  go->transform()->SetPosition({5, 0.2f, 5});
  auto* agent = go->AddComponent<NavMeshAgent>();
  EXPECT_EQ(agent->radius(), 0.5f);
  EXPECT_EQ(agent->height(), 2.0f);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_THAT(go->transform()->position().y, FloatNear(0, 0.1f)) << "put down on the mesh";
  // Exact equality holds because an agent never sent anywhere reports its own position, which also
  // makes the remaining distance zero.
  EXPECT_EQ(agent->destination(), agent->nextPosition()) << "without a destination, its own position";
  EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

TEST_F(Agent, StoppedAgentsBrakeAndResumeOnTheirPath) {
  NavMeshAgent* agent = nullptr;
  Build([&] { agent = Walker({-6, 0, 6}); });
  agent->SetDestination({6, 0, 6});
  Frames(60);
  agent->SetIsStopped(true);
  Frames(60);
  EXPECT_LT(Vec3::Magnitude(agent->velocity()), 0.01f);
  // Stopping keeps the path, which is why the agent can walk on below without a new
  // SetDestination.
  EXPECT_TRUE(agent->hasPath());
  const float x = agent->transform()->position().x;
  agent->SetIsStopped(false);
  Frames(30);
  EXPECT_GT(agent->transform()->position().x, x + 0.5f);
}

TEST_F(Agent, ACrowdLargerThanItsFirstSizeKeepsEveryAgentOnItsWay) {
  std::vector<NavMeshAgent*> agents;
  Build([&] {
    // Five rows of 30, with 0.6 between columns and 1.2 between rows: i = 149 is column 29, row 4,
    // at x = 8.4, z = 7.8.
    for (int i = 0; i < 150; ++i)
      agents.push_back(Walker({-9 + 0.6f * static_cast<float>(i % 30), 0, 3 + 1.2f * static_cast<float>(i / 30)}));
  });
  for (NavMeshAgent* a : agents) a->SetDestination(a->transform()->position() - Vector3(0, 0, 6));
  // Joins after the others have been sent; if taking it in dropped their requests, the count of
  // moving agents would fall short of 150.
  GameObject* late = GameObject::Create("Late");
  late->transform()->SetPosition({-8, 0, -8});
  agents.push_back(late->AddComponent<NavMeshAgent>());
  Frames(30);
  int onMesh = 0, moving = 0;
  for (NavMeshAgent* a : agents) {
    onMesh += a->isOnNavMesh();
    // A path found and a path still awaited both count, so the check does not depend on how fast
    // searches are served.
    moving += a->hasPath() || a->pathPending();
  }
  EXPECT_EQ(onMesh, 151);
  // One fewer than on the mesh, as the late agent has no destination.
  EXPECT_EQ(moving, 150);
}

}  // namespace
