// The crowd at scale: the same run with one thread and with several, paths for a crowd larger
// than one step's search budget, and agents that keep apart as they pass each other.
#include "tests/support/EngineFixture.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/WorkerPool.h"
#include "platform/navigation/CrowdPlanner.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;
using namespace sirens::testing;

namespace {

constexpr float kHalf = 30.0f;

// A 60 × 60 ground at y = 0 with four 6 × 6 blocks.
void Square() {
  GameObject* ground = GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.1f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({2 * kHalf, 0.2f, 2 * kHalf});
  ground->AddComponent<NavMeshWalkable>();
  for (float x : {-15.0f, 15.0f})
    for (float z : {-15.0f, 15.0f}) {
      GameObject* block = GameObject::Create("Block");
      block->transform()->SetPosition({x, 2, z});
      block->AddComponent<BoxCollider>()->SetSize({6, 4, 6});
    }
}

// A point of the ground at least a metre from its edges and the blocks.
Vector3 Anywhere() {
  for (;;) {
    const Vector3 p(Random::Range(-kHalf + 1, kHalf - 1), 0, Random::Range(-kHalf + 1, kHalf - 1));
    if (std::fabs(std::fabs(p.x) - 15) > 4 || std::fabs(std::fabs(p.z) - 15) > 4) return p;
  }
}

class Crowd : public EngineFixture {
 protected:
  // The square with walkers placed by the builder at the given points (drawn at random when empty).
  std::vector<NavMeshAgent*> Spawn(int n, std::vector<Vector3> at = {}) {
    std::vector<NavMeshAgent*> agents;
    LoadBuiltScene([&] {
      Square();
      for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::Create("Walker");
        go->transform()->SetPosition(at.empty() ? Anywhere() : at[static_cast<size_t>(i)]);
        agents.push_back(go->AddComponent<NavMeshAgent>());
      }
    });
    Frames(1);
    return agents;
  }

  // Seeded walkers of every avoidance quality, packed in the middle so that they jostle, told
  // mid-run what game code tells them, on `threads` threads, with a main camera near which they
  // take more care: every agent's simulated position and velocity after every frame.
  std::vector<float> Trace(int threads) {
    std::vector<Vector3> packed;
    for (int i = 0; i < 200; ++i) packed.push_back({Random::Range(-9.0f, 9.0f), 0, Random::Range(-9.0f, 9.0f)});
    std::vector<NavMeshAgent*> crowd = Spawn(200, packed);
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->transform()->SetPosition({6, 10, 6});
    eye->AddComponent<Camera>();
    NavigationSystem::Get().SetAvoidanceDetailRadius(8);
    WorkerPool::Instance().SetThreads(threads);
    for (size_t i = 0; i < crowd.size(); ++i) {
      crowd[i]->SetObstacleAvoidanceType(static_cast<ObstacleAvoidanceType>(i % 5));
      crowd[i]->SetDestination(Anywhere());
    }
    std::vector<float> trace;
    for (int frame = 0; frame < 150; ++frame) {
      Intervene(crowd, frame);
      Frames(1);
      for (const NavMeshAgent* a : crowd) {
        const Vector3 p = a->nextPosition(), v = a->velocity();
        trace.insert(trace.end(), {p.x, p.y, p.z, v.x, v.y, v.z});
      }
    }
    return trace;
  }

  static void Intervene(const std::vector<NavMeshAgent*>& crowd, int frame) {
    for (size_t i = 0; i < crowd.size(); ++i) {
      NavMeshAgent* a = crowd[i];
      if (frame == 30 && i % 3 == 0) a->SetDestination(Anywhere());
      if (frame == 50 && i % 17 == 1) a->Warp(Anywhere());
      if (frame == 70 && i % 11 == 2) {
        a->SetNextPosition(a->nextPosition() + Vector3(0.3f, 0, 0));
        a->SetVelocity({0, 0, 1});
        a->SetIsStopped(i % 2 == 0);
      }
      if (frame == 90 && i % 13 == 4) {
        a->SetEnabled(false);
        a->SetEnabled(true);
        a->SetDestination(Anywhere());
      }
      // Transforms moved by game code: a step along the mesh and a teleport.
      if (frame == 60 && i % 9 == 3) a->transform()->SetPosition(a->transform()->position() + Vector3(0.5f, 0, 0));
      if (frame == 65 && i % 19 == 7) a->transform()->SetPosition(Anywhere());
      if (frame == 110 && i % 7 == 5) a->ResetPath();
    }
  }
};

TEST_F(Crowd, OneThreadAndSeveralGiveTheSameRun) {
  const std::vector<float> one = Trace(1);
  Restart();
  const std::vector<float> several = Trace(4);
  ASSERT_EQ(one.size(), several.size());
  size_t differing = 0;
  for (size_t i = 0; i < one.size(); ++i) differing += one[i] != several[i];
  EXPECT_EQ(differing, 0u) << "of " << one.size() << " figures";
}

TEST_F(Crowd, ACrowdLargerThanAStepsSearchesGetsEveryPathWithinAFewFrames) {
  const int n = 5 * CrowdPlanner::kPathsPerStep;
  std::vector<NavMeshAgent*> crowd = Spawn(n);
  for (NavMeshAgent* a : crowd) a->SetDestination(-a->transform()->position());
  Frames(1);
  int waiting = 0;
  for (const NavMeshAgent* a : crowd) waiting += a->pathPending();
  EXPECT_GT(waiting, 0) << "long trips wait for a full search";
  EXPECT_LT(waiting, n);
  Frames(5);
  for (const NavMeshAgent* a : crowd) {
    ASSERT_TRUE(a->hasPath());
    ASSERT_FALSE(a->pathPending());
  }
}

TEST_F(Crowd, AgentsWalkingTowardsEachOtherKeepApart) {
  // Two files of ten, two metres apart, walking through each other.
  std::vector<Vector3> at;
  for (int i = 0; i < 10; ++i) at.push_back({-10, 0, -9.0f + 2.0f * static_cast<float>(i)});
  for (int i = 0; i < 10; ++i) at.push_back({10, 0, -9.0f + 2.0f * static_cast<float>(i)});
  std::vector<NavMeshAgent*> crowd = Spawn(20, at);
  for (NavMeshAgent* a : crowd) a->SetDestination(a->transform()->position() * Vector3(-1, 1, 1));
  float closest = 1e9f;
  for (int frame = 0; frame < 60 * 10; ++frame) {
    Frames(1);
    for (size_t i = 0; i < crowd.size(); ++i)
      for (size_t j = i + 1; j < crowd.size(); ++j)
        closest = std::min(closest, Vec3::Distance(crowd[i]->nextPosition(), crowd[j]->nextPosition()));
  }
  EXPECT_GT(closest, 0.8f) << "radii of 0.5 each";
  int arrived = 0;
  for (const NavMeshAgent* a : crowd) arrived += a->remainingDistance() < 0.5f;
  EXPECT_EQ(arrived, 20);
}

}  // namespace
