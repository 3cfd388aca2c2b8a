#include "platform/navigation/CrowdWorker.h"

#include <recastnavigation/DetourCrowd.h>

namespace engine {

namespace {
// Search nodes of a worker's query: as many as DetourCrowd's own path queue has, so that a full
// search across a city-sized mesh completes.
constexpr int kSearchNodes = 4096;
// Segments of walls an agent avoids (what dtLocalBoundary keeps).
constexpr int kAvoidedWalls = 8;
}  // namespace

bool CrowdWorker::Init(const dtNavMesh* mesh) {
  query.reset(dtAllocNavMeshQuery());
  avoidance.reset(dtAllocObstacleAvoidanceQuery());
  return query && avoidance && dtStatusSucceed(query->init(mesh, kSearchNodes)) &&
         avoidance->init(DT_CROWDAGENT_MAX_NEIGHBOURS, kAvoidedWalls);
}

}  // namespace engine
