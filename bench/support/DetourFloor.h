#pragma once
// The floor a crowd step is measured against: a bare DetourCrowd holding the same agents, with the
// same settings and targets, as the navigation system's crowd, on a mesh baked alike from the
// scene, stepped by Detour alone on one core.
#include "platform/navigation/DetourHandles.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBaker.h"
#include "platform/navigation/NavigationSystem.h"

#include <vector>

namespace sirens::bench {

/// A bare DetourCrowd copied from the navigation system's agents.
struct DetourFloor {
  engine::NavMeshPtr mesh;
  engine::CrowdPtr crowd;
  /// The bare crowd's records of the agents, in the order given.
  std::vector<const dtCrowdAgent*> records;

  /// Bakes the scene's mesh again and copies agents (already in the navigation system's crowd)
  /// with their parameters and targets, and the crowd's avoidance settings and filter; false when
  /// Detour refuses.
  bool Make(const std::vector<const engine::NavMeshAgent*>& agents) {
    engine::NavigationSystem& nav = engine::NavigationSystem::Get();
    mesh = engine::NavMeshBaker::Build(engine::NavMeshBaker::Collect(), nav.settings());
    crowd.reset(dtAllocCrowd());
    if (!mesh || !crowd || !crowd->init(static_cast<int>(agents.size()), 1.0f, mesh.get())) return false;
    for (int i = 0; i < DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS; ++i)
      crowd->setObstacleAvoidanceParams(i, &nav.crowd()->obstacleAvoidanceParams(i));
    *crowd->getEditableFilter(0) = nav.crowd()->filter(0);
    for (const engine::NavMeshAgent* a : agents) {
      const dtCrowdAgent* ours = nav.CrowdAgent(a);
      const int index = crowd->addAgent(ours->npos, &ours->params);
      if (index < 0) return false;
      crowd->requestMoveTarget(index, ours->targetRef, ours->targetPos);
      records.push_back(crowd->getAgent(index));
    }
    return true;
  }
  /// One Detour step of dt seconds.
  void Step(float dt) { crowd->update(dt, nullptr); }
};

}  // namespace sirens::bench
