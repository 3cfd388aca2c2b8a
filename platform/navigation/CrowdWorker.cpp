#include "platform/navigation/CrowdWorker.h"

#include <recastnavigation/DetourCrowd.h>

namespace engine {

namespace {
// Search nodes of a worker's query: as many as DetourCrowd's own path queue has, so that a full
// search across a city-sized mesh completes.
constexpr int kSearchNodes = 4096;
}  // namespace

bool CrowdWorker::Init(const dtNavMesh* mesh) {
  query.reset(dtAllocNavMeshQuery());
  return query && dtStatusSucceed(query->init(mesh, kSearchNodes));
}

}  // namespace engine
