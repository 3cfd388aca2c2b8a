#include "content/scenes/SandboxWalker.h"

#include "platform/engine/Random.h"
#include "platform/navigation/NavMesh.h"

namespace content {

namespace {
// How far from a drawn point the nearest mesh point may be.
constexpr float kSampleDistance = 4.0f;
// Draws per point before giving up (points inside buildings have no mesh near them).
constexpr int kDraws = 8;
// How close to its goal a pedestrian counts as there.
constexpr float kArrived = 0.5f;
}  // namespace

bool SandboxWalker::RandomPoint(engine::Vector3& point) const {
  for (int i = 0; i < kDraws; ++i) {
    const engine::Vector3 drawn{engine::Random::Range(-halfExtent, halfExtent), 0.0f,
                                engine::Random::Range(-halfExtent, halfExtent)};
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(drawn, hit, kSampleDistance, engine::NavMesh::AllAreas)) {
      point = hit.position;
      return true;
    }
  }
  return false;
}

void SandboxWalker::Start() {
  engine::Vector3 start;
  if (agent && RandomPoint(start)) agent->Warp(start);
  NextGoal();
}

void SandboxWalker::Update() {
  if (agent && !agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance() + kArrived)
    NextGoal();
}

void SandboxWalker::NextGoal() {
  engine::Vector3 goal;
  if (agent && agent->isOnNavMesh() && RandomPoint(goal)) agent->SetDestination(goal);
}

}  // namespace content
