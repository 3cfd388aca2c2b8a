#pragma once
// The navigation crowd: DetourCrowd's steering — path corridors, nearby walls, neighbours, velocity
// sampling among them, collision resolution, moves along the mesh — over one table of agents,
// stepped in passes that the worker threads share. Within a pass an agent writes only its own
// record and reads of others only what no agent writes in that pass, so a step gives the same
// result with any number of threads, and the crowd has no regions and no seams. What neighbours
// read of each other (position, velocities, radius) is mirrored in compact arrays, one per field,
// so that a thread reading a neighbour never shares a cache line with one writing. Path planning is
// the CrowdPlanner's. Off-mesh links and velocity-only requests are not supported: the baked meshes
// have no links and the agents always walk to a target.
#include "platform/navigation/CrowdAgents.h"
#include "platform/navigation/CrowdGrid.h"
#include "platform/navigation/CrowdOrder.h"
#include "platform/navigation/CrowdPlanner.h"
#include "platform/navigation/CrowdWorker.h"

#include <array>
#include <vector>

namespace engine {

/// Agents steered over a navigation mesh.
class Crowd {
 public:
  /// A crowd on mesh (which outlives it) for agents of radius up to maxAgentRadius (> 0).
  Crowd(const dtNavMesh* mesh, float maxAgentRadius);
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;

  /// False when Detour could not set up the crowd's queries.
  bool ready() const { return !workers_.empty(); }

  /// Avoidance configuration i, in [0, DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS) (DetourCrowd's defaults at first).
  const dtObstacleAvoidanceParams& obstacleAvoidanceParams(int i) const { return avoidance_[static_cast<size_t>(i)]; }
  /// Replaces avoidance configuration i.
  void SetObstacleAvoidanceParams(int i, const dtObstacleAvoidanceParams& params) {
    avoidance_[static_cast<size_t>(i)] = params;
  }
  /// Level of detail: agents farther than radius from focus (x and z; null for none) avoid with
  /// configuration farAvoidance where theirs has a higher index (configurations go from cheapest to
  /// costliest). Read at each step.
  void SetAvoidanceDetail(const float* focus, float radius, int farAvoidance);
  /// Query filter i, in [0, DT_CROWD_MAX_QUERY_FILTER_TYPE), for changes.
  dtQueryFilter& filter(int i) { return filters_[static_cast<size_t>(i)]; }
  /// Query filter i.
  const dtQueryFilter& filter(int i) const { return filters_[static_cast<size_t>(i)]; }

  /// Adds an agent at position on polygon ref (0: off the mesh, so it stands still); its index, or
  /// -1 when memory ran out. Indices of agents that left are reused.
  int AddAgent(dtPolyRef ref, const float* position, const dtCrowdAgentParams& params);
  /// Removes agent i.
  void RemoveAgent(int i);
  /// Agent i's record, or null when i is no agent's.
  const dtCrowdAgent* Agent(int i) const;
  /// The same, for changes (position, velocity) between steps.
  dtCrowdAgent* EditableAgent(int i);
  /// Replaces agent i's parameters.
  void UpdateAgentParameters(int i, const dtCrowdAgentParams& params);
  /// Sends agent i to position on polygon ref; planned at the next step. False for a null ref.
  bool RequestMoveTarget(int i, dtPolyRef ref, const float* position);
  /// Drops agent i's target: it brakes to a halt.
  void ResetMoveTarget(int i);

  /// Steps every agent by dt seconds (> 0) on the engine's worker threads.
  void Update(float dt);

  /// Bytes of state the crowd holds: agents with their corridors, grid, order, queue and mirrors
  /// (not the worker threads' queries).
  size_t stateBytes() const;

 private:
  template <typename Pass>
  void ForEachAgent(const std::vector<int>& order, int grain, const Pass& pass);
  bool EnsureWorkers(int count);
  void Mirror(const dtCrowdAgent& a, int slot);
  void Sense(dtCrowdAgent& a, int slot, CrowdWorker& w);
  void FindNeighbours(dtCrowdAgent& a, int slot) const;
  void Steer(dtCrowdAgent& a, int slot);
  void Separate(const dtCrowdAgent& a, float* dvel) const;
  void Avoid(dtCrowdAgent& a, CrowdWorker& w) const;
  void Integrate(dtCrowdAgent& a, int slot, float dt);
  void Collide(dtCrowdAgent& a, int slot, bool settle, CrowdWorker& w);

  const dtNavMesh* mesh_;
  float placementExtents_[3];
  std::array<dtObstacleAvoidanceParams, DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS> avoidance_{};
  std::array<dtQueryFilter, DT_CROWD_MAX_QUERY_FILTER_TYPE> filters_{};
  bool focused_ = false;  // the level of detail in force
  float focus_[3] = {0, 0, 0};
  float detailRadiusSqr_ = 0;
  int farAvoidance_ = 0;
  CrowdAgents agents_;
  CrowdGrid grid_;
  CrowdOrder order_;
  CrowdPlanner planner_;
  std::vector<CrowdWorker> workers_;  // one per worker thread
  // Per slot, what neighbours read during a step: positions (read by the steering, avoidance and
  // collisions; the move and each collision round read positions_ and write moved_, then the two
  // swap), velocities (read by avoidance), wanted velocities (written by the steering, read by
  // avoidance), radii and walking flags (read only); and, for the collision rounds, each agent's
  // neighbours (written by the sensing), so that the rounds stay off the records.
  using Vector = std::array<float, 3>;
  struct Nearby {
    int count = 0;
    int slots[DT_CROWDAGENT_MAX_NEIGHBOURS];
  };
  std::vector<Vector> positions_, moved_, velocities_, wanted_;
  std::vector<float> radii_;
  std::vector<unsigned char> walking_;
  std::vector<Nearby> nearby_;
};

}  // namespace engine
