#pragma once
// What one thread needs to step its share of the crowd: Detour's queries keep search state inside
// them, so each worker thread has its own mesh query and velocity sampler, and a path buffer. Every
// worker's objects are sized alike and hold nothing from one agent to the next, so an agent's
// result does not depend on which worker stepped it.
#include "platform/navigation/AvoidanceSampler.h"
#include "platform/navigation/DetourHandles.h"

#include <array>

namespace engine {

/// Longest path (in polygons) an agent's corridor holds and a search returns.
inline constexpr int kCrowdMaxPath = 256;

/// One worker thread's scratch for crowd passes.
struct CrowdWorker {
  /// Sets the queries up on mesh (which outlives them); false when Detour could not.
  bool Init(const dtNavMesh* mesh);

  /// Mesh query: path searches, corridor and boundary updates.
  NavMeshQueryPtr query;
  /// Velocity sampling among neighbours and walls.
  AvoidanceSampler avoidance;
  /// A search's result before it goes into a corridor.
  std::array<dtPolyRef, kCrowdMaxPath> path{};
};

}  // namespace engine
