#pragma once
// Owning pointers for the Detour objects the navigation layer keeps (internal to it).
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourObstacleAvoidance.h>

#include <memory>

namespace engine {

/// Frees a Recast or Detour object with its library's function.
template <typename T, void (*Free)(T*)>
struct FreeWith {
  void operator()(T* p) const { Free(p); }
};

using NavMeshPtr = std::unique_ptr<dtNavMesh, FreeWith<dtNavMesh, dtFreeNavMesh>>;
using NavMeshQueryPtr = std::unique_ptr<dtNavMeshQuery, FreeWith<dtNavMeshQuery, dtFreeNavMeshQuery>>;
using CrowdPtr = std::unique_ptr<dtCrowd, FreeWith<dtCrowd, dtFreeCrowd>>;
using ObstacleAvoidancePtr =
    std::unique_ptr<dtObstacleAvoidanceQuery, FreeWith<dtObstacleAvoidanceQuery, dtFreeObstacleAvoidanceQuery>>;

}  // namespace engine
