#include "platform/navigation/CrowdPlanner.h"

#include <recastnavigation/DetourCommon.h>

namespace engine {

namespace {

// How many of a corridor's first polygons are checked each step.
constexpr int kCheckLookahead = 10;
// Seconds a partial path is followed before it is planned again (once it nears its end).
constexpr float kReplanDelay = 1.0f;
// The quick search that answers a request at once: iterations, and the longest path it returns.
constexpr int kQuickIterations = 20;
constexpr int kQuickPath = 32;
// Seconds between an agent's topology optimisations.
constexpr float kTopologyInterval = 0.5f;

}  // namespace

CrowdPlanner::CrowdPlanner(const dtQueryFilter* filters, const float* placementExtents)
    : filters_(filters), placementExtents_(placementExtents) {}

void CrowdPlanner::Search(CrowdAgents& agents, std::vector<CrowdWorker>& workers) {
  WorkerPool& pool = WorkerPool::Instance();
  Enqueue(agents);
  TakeDue(agents);
  pool.For(static_cast<int>(due_.size()), 1, [&](int begin, int end, int worker) {
    for (int i = begin; i < end; ++i) FullSearch(agents[due_[i]], workers[worker]);
  });
  TakeTopologyTurns(agents);
  pool.For(static_cast<int>(topology_.size()), 1, [&](int begin, int end, int worker) {
    for (int i = begin; i < end; ++i) {
      dtCrowdAgent& a = agents[topology_[i]];
      a.corridor.optimizePathTopology(workers[worker].query.get(), &FilterOf(a));
      a.topologyOptTime = 0;
    }
  });
}

void CrowdPlanner::Prepare(dtCrowdAgent& a, CrowdWorker& w, float dt) const {
  if (a.state != DT_CROWDAGENT_STATE_WALKING) return;
  if (CheckPath(a, w, dt)) {
    a.targetState = a.targetRef ? DT_CROWDAGENT_TARGET_REQUESTING : DT_CROWDAGENT_TARGET_FAILED;
    a.targetReplan = true;
  }
  if (a.targetState == DT_CROWDAGENT_TARGET_REQUESTING) QuickSearch(a, w);
  if (HasMoveTarget(a) && (a.params.updateFlags & DT_CROWD_OPTIMIZE_TOPO)) a.topologyOptTime += dt;
}

bool CrowdPlanner::CheckPath(dtCrowdAgent& a, CrowdWorker& w, float dt) const {
  dtNavMeshQuery* query = w.query.get();
  const dtQueryFilter* filter = &FilterOf(a);
  a.targetReplanTime += dt;
  bool replan = false;

  // The agent's polygon: when it is gone the agent moves to the nearest one, or leaves the mesh.
  dtPolyRef at = a.corridor.getFirstPoly();
  float position[3];
  dtVcopy(position, a.npos);
  if (!query->isValidPolyRef(at, filter)) {
    at = 0;
    float nearest[3];
    dtVcopy(nearest, position);
    query->findNearestPoly(a.npos, placementExtents_, filter, &at, nearest);
    if (!at) {
      a.corridor.reset(0, position);
      a.partial = false;
      a.boundary.reset();
      a.state = DT_CROWDAGENT_STATE_INVALID;
      return false;
    }
    dtVcopy(position, nearest);
    a.corridor.fixPathStart(at, position);
    a.boundary.reset();
    dtVcopy(a.npos, position);
    replan = true;
  }
  if (!HasMoveTarget(a)) return false;

  // The target's polygon, likewise; a target that cannot be placed again ends the request.
  if (a.targetState != DT_CROWDAGENT_TARGET_FAILED) {
    if (!query->isValidPolyRef(a.targetRef, filter)) {
      float nearest[3];
      dtVcopy(nearest, a.targetPos);
      a.targetRef = 0;
      query->findNearestPoly(a.targetPos, placementExtents_, filter, &a.targetRef, nearest);
      dtVcopy(a.targetPos, nearest);
      replan = true;
    }
    if (!a.targetRef) {
      a.corridor.reset(at, position);
      a.partial = false;
      a.targetState = DT_CROWDAGENT_TARGET_NONE;
      return false;
    }
  }

  // A corridor broken near the agent, or a partial path near its end, is planned again.
  if (!a.corridor.isValid(kCheckLookahead, query, filter)) replan = true;
  if (a.targetState == DT_CROWDAGENT_TARGET_VALID && a.targetReplanTime > kReplanDelay &&
      a.corridor.getPathCount() < kCheckLookahead && a.corridor.getLastPoly() != a.targetRef)
    replan = true;
  return replan;
}

void CrowdPlanner::QuickSearch(dtCrowdAgent& a, CrowdWorker& w) const {
  dtNavMeshQuery* query = w.query.get();
  const dtPolyRef* path = a.corridor.getPath();
  const int length = a.corridor.getPathCount();
  dtPolyRef* found = w.path.data();
  int count = 0;
  query->initSlicedFindPath(path[0], a.targetRef, a.npos, a.targetPos, &FilterOf(a));
  query->updateSlicedFindPath(kQuickIterations, nullptr);
  // A new plan for the same target keeps to the corridor it has where it can; a new target turns
  // towards it at once.
  const dtStatus status = a.targetReplan ? query->finalizeSlicedFindPathPartial(path, length, found, &count, kQuickPath)
                                         : query->finalizeSlicedFindPath(found, &count, kQuickPath);
  if (dtStatusFailed(status)) count = 0;
  float end[3];
  if (count > 0) {
    if (found[count - 1] == a.targetRef)
      dtVcopy(end, a.targetPos);
    else if (dtStatusFailed(query->closestPointOnPoly(found[count - 1], a.targetPos, end, nullptr)))
      count = 0;
  }
  if (count == 0) {
    // Nothing found yet: the agent waits where it stands.
    dtVcopy(end, a.npos);
    found[0] = path[0];
    count = 1;
  }
  a.corridor.setCorridor(end, found, count);
  a.boundary.reset();
  a.partial = false;
  if (found[count - 1] == a.targetRef) {
    a.targetState = DT_CROWDAGENT_TARGET_VALID;
    a.targetReplanTime = 0;
  } else {
    a.targetState = DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE;
  }
}

void CrowdPlanner::FullSearch(dtCrowdAgent& a, CrowdWorker& w) const {
  dtNavMeshQuery* query = w.query.get();
  dtPolyRef* found = w.path.data();
  int count = 0;
  const dtStatus status = query->findPath(a.corridor.getFirstPoly(), a.targetRef, a.npos, a.targetPos, &FilterOf(a),
                                          found, &count, kCrowdMaxPath);
  float end[3];
  dtVcopy(end, a.targetPos);
  bool valid = dtStatusSucceed(status) && count > 0;
  // A path that stops short of the target (unreachable, or too long) ends at its last polygon's
  // point nearest the target.
  if (valid && found[count - 1] != a.targetRef)
    valid = dtStatusSucceed(query->closestPointOnPoly(found[count - 1], a.targetPos, end, nullptr));
  if (valid) {
    a.corridor.setCorridor(end, found, count);
    a.boundary.reset();
    a.partial = found[count - 1] != a.targetRef;
    a.targetState = DT_CROWDAGENT_TARGET_VALID;
  } else {
    a.targetState = DT_CROWDAGENT_TARGET_FAILED;
  }
  a.targetReplanTime = 0;
}

void CrowdPlanner::Enqueue(CrowdAgents& agents) {
  queued_.resize(static_cast<size_t>(agents.slots()), 0);
  for (int slot : agents.active())
    if (agents[slot].targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE && !queued_[slot]) {
      queued_[slot] = 1;
      queue_.push_back(slot);
    }
}

void CrowdPlanner::TakeDue(CrowdAgents& agents) {
  due_.clear();
  while (!queue_.empty() && static_cast<int>(due_.size()) < kPathsPerStep) {
    const int slot = queue_.front();
    queue_.pop_front();
    queued_[slot] = 0;
    // A place whose agent left, or found its whole path meanwhile, is given up.
    const dtCrowdAgent& a = agents[slot];
    if (a.active && a.state == DT_CROWDAGENT_STATE_WALKING && a.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE)
      due_.push_back(slot);
  }
}

void CrowdPlanner::TakeTopologyTurns(CrowdAgents& agents) {
  topology_.clear();
  const int slots = agents.slots();
  for (int n = 0; n < slots && static_cast<int>(topology_.size()) < kTopologyPerStep; ++n) {
    const int slot = topologyCursor_ % slots;
    topologyCursor_ = (slot + 1) % slots;
    const dtCrowdAgent& a = agents[slot];
    if (a.active && a.state == DT_CROWDAGENT_STATE_WALKING && HasMoveTarget(a) &&
        (a.params.updateFlags & DT_CROWD_OPTIMIZE_TOPO) && a.topologyOptTime >= kTopologyInterval)
      topology_.push_back(slot);
  }
}

void CrowdPlanner::Clear() {
  queue_.clear();
  queued_.clear();
  due_.clear();
  topology_.clear();
  topologyCursor_ = 0;
}

size_t CrowdPlanner::bytes() const {
  return queue_.size() * sizeof(int) + queued_.capacity() + (due_.capacity() + topology_.capacity()) * sizeof(int);
}

}  // namespace engine
