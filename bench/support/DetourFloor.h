#pragma once
// The floor a crowd step is measured against: a bare DetourCrowd holding the same agents, with the
// same settings and targets, as the navigation system's crowd, on a mesh baked alike from the
// scene, stepped by Detour alone on one core. Each agent starts with its whole path, found once by
// Detour's own search: DetourCrowd's single path queue (a few searches a step) would otherwise leave
// most agents waiting, and a waiting agent costs next to nothing, so the floor would time a crowd
// standing still against one that walks.
#include "platform/navigation/DetourHandles.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBaker.h"
#include "platform/navigation/NavigationSystem.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <vector>

namespace sirens::bench {

/// A bare DetourCrowd copied from the navigation system's agents.
struct DetourFloor {
  engine::NavMeshPtr mesh;
  engine::CrowdPtr crowd;
  /// The bare crowd's records of the agents, in the order given.
  std::vector<const dtCrowdAgent*> records;

  /// Bakes the scene's mesh again and copies agents (already in the navigation system's crowd)
  /// with their parameters and targets, each on its whole path, and the crowd's avoidance settings
  /// and filter; false when Detour refuses.
  bool Make(const std::vector<const engine::NavMeshAgent*>& agents) {
    engine::NavigationSystem& nav = engine::NavigationSystem::Get();
    mesh = engine::NavMeshBaker::Build(engine::NavMeshBaker::Collect(), nav.settings());
    crowd.reset(dtAllocCrowd());
    if (!mesh || !crowd || !crowd->init(static_cast<int>(agents.size()), 1.0f, mesh.get())) return false;
    for (int i = 0; i < DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS; ++i)
      crowd->setObstacleAvoidanceParams(i, &nav.crowd()->obstacleAvoidanceParams(i));
    *crowd->getEditableFilter(0) = nav.crowd()->filter(0);
    engine::NavMeshQueryPtr query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), kSearchNodes))) return false;
    std::vector<dtPolyRef> path(kLongestPath);
    for (const engine::NavMeshAgent* a : agents) {
      const dtCrowdAgent* ours = nav.CrowdAgent(a);
      const int index = crowd->addAgent(ours->npos, &ours->params);
      if (index < 0) return false;
      crowd->requestMoveTarget(index, ours->targetRef, ours->targetPos);
      dtCrowdAgent* bare = crowd->getEditableAgent(index);
      int length = 0;
      if (bare->corridor.getFirstPoly() && ours->targetRef &&
          dtStatusSucceed(query->findPath(bare->corridor.getFirstPoly(), ours->targetRef, bare->npos, ours->targetPos,
                                          crowd->getFilter(0), path.data(), &length, kLongestPath)) &&
          length > 0) {
        bare->corridor.setCorridor(ours->targetPos, path.data(), length);
        bare->targetState = DT_CROWDAGENT_TARGET_VALID;
      }
      records.push_back(bare);
    }
    return true;
  }
  /// Polygons of the longest path an agent starts with (DetourCrowd's own corridor limit), and the
  /// search's node pool.
  static constexpr int kLongestPath = 256, kSearchNodes = 4096;

  /// One Detour step of dt seconds.
  void Step(float dt) { crowd->update(dt, nullptr); }
};

}  // namespace sirens::bench
