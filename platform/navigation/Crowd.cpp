#include "platform/navigation/Crowd.h"

#include "platform/engine/Debug.h"
#include "platform/engine/WorkerPool.h"

#include <recastnavigation/DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Rounds of pushing overlapping agents apart per step, and how much of an overlap one round undoes.
constexpr int kCollisionRounds = 4;
constexpr float kCollisionResolveFactor = 0.7f;
// Agents per task: few for the costly sensing and avoidance passes (so threads share them evenly),
// many for the cheap ones.
constexpr int kCostlyGrain = 16;
constexpr int kCheapGrain = 64;
// Polygons of the corridor searched for the next corners. The funnel rarely runs further before it
// finds them, and a corridor across a city would otherwise be walked polygon by polygon each step.
constexpr int kCornerLookahead = 32;
// Points of the straightened path found: the agent's own position and the two corners that steering
// and the corridor shortcut look at. Each further corner costs the funnel another stretch of path.
constexpr int kCornerPoints = 3;
// Side of the neighbour grid's cells, in largest radii (1 m): half a standard agent's query range
// (12 of its radii of 0.5 m), so that its query reads five short runs of entries and few agents
// beyond its reach.
constexpr float kGridCellRadii = 3.0f;
// Corners closer than this to the agent are passed.
constexpr float kPassedCorner = 0.01f;

// The next corners of the straightened corridor (the first point, the agent's own position, is
// passed), from its first polygons; when those end before the path does, so does the last corner
// found without being the path's end.
int FindCorners(dtCrowdAgent& a, dtNavMeshQuery* query) {
  const dtPathCorridor& c = a.corridor;
  const int window = std::min(c.getPathCount(), kCornerLookahead);
  int count = 0;
  query->findStraightPath(c.getPos(), c.getTarget(), c.getPath(), window, a.cornerVerts, a.cornerFlags, a.cornerPolys,
                          &count, kCornerPoints);
  if (window < c.getPathCount() && count > 0) a.cornerFlags[count - 1] &= ~DT_STRAIGHTPATH_END;
  int passed = 0;
  while (passed < count && dtVdist2DSqr(&a.cornerVerts[passed * 3], c.getPos()) <= dtSqr(kPassedCorner)) ++passed;
  if (passed > 0) {
    count -= passed;
    std::memmove(a.cornerVerts, &a.cornerVerts[passed * 3], sizeof(float) * 3 * static_cast<size_t>(count));
    std::memmove(a.cornerFlags, &a.cornerFlags[passed], sizeof(unsigned char) * static_cast<size_t>(count));
    std::memmove(a.cornerPolys, &a.cornerPolys[passed], sizeof(dtPolyRef) * static_cast<size_t>(count));
  }
  return count;
}

// Towards the next corner, bending early towards the one after it.
void SmoothDirection(const dtCrowdAgent& a, float* dir) {
  if (!a.ncorners) {
    dtVset(dir, 0, 0, 0);
    return;
  }
  const float* p0 = &a.cornerVerts[0];
  const float* p1 = &a.cornerVerts[std::min(1, a.ncorners - 1) * 3];
  float dir0[3], dir1[3];
  dtVsub(dir0, p0, a.npos);
  dtVsub(dir1, p1, a.npos);
  dir0[1] = 0;
  dir1[1] = 0;
  const float len0 = dtVlen(dir0);
  const float len1 = dtVlen(dir1);
  if (len1 > 0.001f) dtVscale(dir1, dir1, 1.0f / len1);
  dir[0] = dir0[0] - dir1[0] * len0 * 0.5f;
  dir[1] = 0;
  dir[2] = dir0[2] - dir1[2] * len0 * 0.5f;
  dtVnormalize(dir);
}

// Straight towards the next corner.
void StraightDirection(const dtCrowdAgent& a, float* dir) {
  if (!a.ncorners) {
    dtVset(dir, 0, 0, 0);
    return;
  }
  dtVsub(dir, &a.cornerVerts[0], a.npos);
  dir[1] = 0;
  dtVnormalize(dir);
}

// Distance left to the end of the path, capped at range (range when the end is not in view).
float DistanceToGoal(const dtCrowdAgent& a, float range) {
  if (!a.ncorners || !(a.cornerFlags[a.ncorners - 1] & DT_STRAIGHTPATH_END)) return range;
  return std::min(dtVdist2D(a.npos, &a.cornerVerts[(a.ncorners - 1) * 3]), range);
}

}  // namespace

Crowd::Crowd(const dtNavMesh* mesh, float maxAgentRadius)
    : mesh_(mesh),
      placementExtents_{maxAgentRadius * 2.0f, maxAgentRadius * 1.5f, maxAgentRadius * 2.0f},
      grid_(maxAgentRadius * kGridCellRadii),
      planner_(filters_.data(), placementExtents_) {
  // DetourCrowd's default avoidance configuration, in every slot.
  dtObstacleAvoidanceParams p{};
  p.velBias = 0.4f;
  p.weightDesVel = 2.0f;
  p.weightCurVel = 0.75f;
  p.weightSide = 0.75f;
  p.weightToi = 2.5f;
  p.horizTime = 2.5f;
  p.gridSize = 33;
  p.adaptiveDivs = 7;
  p.adaptiveRings = 2;
  p.adaptiveDepth = 5;
  avoidance_.fill(p);
  EnsureWorkers(1);
}

bool Crowd::EnsureWorkers(int count) {
  while (static_cast<int>(workers_.size()) < count) {
    CrowdWorker w;
    if (!w.Init(mesh_)) {
      Debug::LogError("The navigation crowd could not set up a worker's queries");
      return false;
    }
    workers_.push_back(std::move(w));
  }
  return true;
}

void Crowd::SetAvoidanceDetail(const float* focus, float radius, int farAvoidance) {
  focused_ = focus != nullptr;
  if (focused_) dtVcopy(focus_, focus);
  detailRadiusSqr_ = radius * radius;
  farAvoidance_ = farAvoidance;
}

// ---- agents ----

int Crowd::AddAgent(dtPolyRef ref, const float* position, const dtCrowdAgentParams& params) {
  const int i = agents_.Take();
  if (i < 0) return -1;
  dtCrowdAgent& a = agents_[i];
  a.params = params;
  a.state = ref ? DT_CROWDAGENT_STATE_WALKING : DT_CROWDAGENT_STATE_INVALID;
  a.partial = false;
  a.corridor.reset(ref, position);
  a.boundary.reset();
  a.topologyOptTime = 0;
  a.nneis = 0;
  a.desiredSpeed = 0;
  dtVcopy(a.npos, position);
  dtVset(a.disp, 0, 0, 0);
  dtVset(a.dvel, 0, 0, 0);
  dtVset(a.nvel, 0, 0, 0);
  dtVset(a.vel, 0, 0, 0);
  a.ncorners = 0;
  a.targetState = DT_CROWDAGENT_TARGET_NONE;
  a.targetRef = 0;
  dtVset(a.targetPos, 0, 0, 0);
  a.targetPathqRef = DT_PATHQ_INVALID;
  a.targetReplan = false;
  a.targetReplanTime = 0;
  return i;
}

void Crowd::RemoveAgent(int i) {
  if (Agent(i)) agents_.Release(i);
}

const dtCrowdAgent* Crowd::Agent(int i) const {
  return i >= 0 && i < agents_.slots() && agents_[i].active ? &agents_[i] : nullptr;
}

dtCrowdAgent* Crowd::EditableAgent(int i) {
  return i >= 0 && i < agents_.slots() && agents_[i].active ? &agents_[i] : nullptr;
}

void Crowd::UpdateAgentParameters(int i, const dtCrowdAgentParams& params) {
  if (dtCrowdAgent* a = EditableAgent(i)) a->params = params;
}

bool Crowd::RequestMoveTarget(int i, dtPolyRef ref, const float* position) {
  dtCrowdAgent* a = EditableAgent(i);
  if (!a || !ref) return false;
  a->targetRef = ref;
  dtVcopy(a->targetPos, position);
  a->targetPathqRef = DT_PATHQ_INVALID;
  a->targetReplan = false;
  a->targetState = DT_CROWDAGENT_TARGET_REQUESTING;
  return true;
}

void Crowd::ResetMoveTarget(int i) {
  dtCrowdAgent* a = EditableAgent(i);
  if (!a) return;
  a->targetRef = 0;
  dtVset(a->targetPos, 0, 0, 0);
  dtVset(a->dvel, 0, 0, 0);
  a->ncorners = 0;
  a->targetPathqRef = DT_PATHQ_INVALID;
  a->targetReplan = false;
  a->targetState = DT_CROWDAGENT_TARGET_NONE;
}

size_t Crowd::stateBytes() const {
  const size_t mirrors =
      (positions_.capacity() + moved_.capacity() + velocities_.capacity() + wanted_.capacity()) * sizeof(Vector) +
      radii_.capacity() * sizeof(float) + walking_.capacity() + nearby_.capacity() * sizeof(Nearby);
  return agents_.bytes() + grid_.bytes() + order_.bytes() + planner_.bytes() + mirrors;
}

// ---- the step ----

template <typename Pass>
void Crowd::ForEachAgent(const std::vector<int>& order, int grain, const Pass& pass) {
  WorkerPool::Instance().For(static_cast<int>(order.size()), grain, [&](int begin, int end, int worker) {
    for (int i = begin; i < end; ++i) {
      const int slot = order[static_cast<size_t>(i)];
      pass(agents_[slot], slot, workers_[static_cast<size_t>(worker)]);
    }
  });
}

void Crowd::Update(float dt) {
  if (!EnsureWorkers(WorkerPool::Instance().threads())) return;
  const std::vector<int>& order = order_.Update(agents_);
  const size_t slots = static_cast<size_t>(agents_.slots());
  positions_.resize(slots);
  moved_.resize(slots);
  velocities_.resize(slots);
  wanted_.resize(slots);
  radii_.resize(slots);
  walking_.resize(slots);
  nearby_.resize(slots);
  // Paths (each agent mirrored as soon as it is checked), then the grid of where everyone stands.
  planner_.Step(agents_, order, workers_, dt, [this](const dtCrowdAgent& a, int slot) { Mirror(a, slot); });
  grid_.Build(agents_, agents_.active());
  // Walls, neighbours, corners and the wanted velocity; then the velocity that avoids the
  // neighbours (whose wanted velocities are now all known) and the move, which goes into the
  // other positions buffer, since the neighbours still avoid the agent where it stood.
  ForEachAgent(order, kCostlyGrain, [this](dtCrowdAgent& a, int slot, CrowdWorker& w) { Sense(a, slot, w); });
  ForEachAgent(order, kCostlyGrain, [this, dt](dtCrowdAgent& a, int slot, CrowdWorker& w) {
    Avoid(a, w);
    Integrate(a, slot, dt);
  });
  positions_.swap(moved_);
  // Overlaps pushed apart in rounds, each from the positions the last round left (and into the
  // other buffer); the last round's moves go along the mesh.
  for (int round = 0; round < kCollisionRounds; ++round) {
    const bool settle = round + 1 == kCollisionRounds;
    ForEachAgent(order, kCheapGrain,
                 [this, settle](dtCrowdAgent& a, int slot, CrowdWorker& w) { Collide(a, slot, settle, w); });
    positions_.swap(moved_);
  }
}

void Crowd::Mirror(const dtCrowdAgent& a, int slot) {
  const size_t i = static_cast<size_t>(slot);
  dtVcopy(positions_[i].data(), a.npos);
  dtVcopy(velocities_[i].data(), a.vel);
  dtVcopy(wanted_[i].data(), a.dvel);
  radii_[i] = a.params.radius;
  walking_[i] = a.state == DT_CROWDAGENT_STATE_WALKING;
}

void Crowd::Sense(dtCrowdAgent& a, int slot, CrowdWorker& w) {
  if (a.state != DT_CROWDAGENT_STATE_WALKING) return;
  dtNavMeshQuery* query = w.query.get();
  const dtQueryFilter* f = &filters_[a.params.queryFilterType];
  // Nearby walls, gathered again once the agent has walked a quarter of its query range.
  const float refresh = a.params.collisionQueryRange * 0.25f;
  if (dtVdist2DSqr(a.npos, a.boundary.getCenter()) > dtSqr(refresh) || !a.boundary.isValid(query, f))
    a.boundary.update(a.corridor.getFirstPoly(), a.npos, a.params.collisionQueryRange, query, f);
  FindNeighbours(a, slot);
  Nearby& near = nearby_[static_cast<size_t>(slot)];
  near.count = a.nneis;
  for (int j = 0; j < a.nneis; ++j) near.slots[j] = a.neis[j].idx;
  if (!HasMoveTarget(a)) return;
  a.ncorners = FindCorners(a, query);
  // The corner after next, when already in sight, shortens the corridor.
  if ((a.params.updateFlags & DT_CROWD_OPTIMIZE_VIS) && a.ncorners > 0)
    a.corridor.optimizePathVisibility(&a.cornerVerts[std::min(1, a.ncorners - 1) * 3], a.params.pathOptimizationRange,
                                      query, f);
  Steer(a, slot);
}

void Crowd::FindNeighbours(dtCrowdAgent& a, int slot) const {
  // Worked on in locals, apart from the record, so that filling the list does not make the
  // compiler read the agent's position again for every candidate.
  const float range = a.params.collisionQueryRange;
  const float rangeSqr = range * range;
  const float x = a.npos[0], y = a.npos[1], z = a.npos[2], height = a.params.height;
  dtCrowdNeighbour neis[DT_CROWDAGENT_MAX_NEIGHBOURS];
  int count = 0;
  grid_.QueryDisc(a.npos, range, [&](int other, const float* p, float otherHeight) {
    const float dx = x - p[0], dz = z - p[2];
    const float d = dx * dx + dz * dz;
    // Within range while the list has room; nearer than its last once it is full (the test that
    // turns most candidates away, so it comes first); not itself, not on another level.
    if (count < DT_CROWDAGENT_MAX_NEIGHBOURS ? d > rangeSqr : !(neis[count - 1].dist > d)) return;
    if (other == slot || std::fabs(y - p[1]) >= (height + otherHeight) * 0.5f) return;
    // The nearest few, nearest first; of equal distances the one found first.
    int at = count;
    while (at > 0 && neis[at - 1].dist > d) --at;
    for (int j = std::min(count, DT_CROWDAGENT_MAX_NEIGHBOURS - 1); j > at; --j) neis[j] = neis[j - 1];
    neis[at] = dtCrowdNeighbour{other, d};
    count = std::min(count + 1, DT_CROWDAGENT_MAX_NEIGHBOURS);
  });
  std::copy(neis, neis + count, a.neis);
  a.nneis = count;
}

void Crowd::Steer(dtCrowdAgent& a, int slot) {
  float dvel[3];
  if (a.params.updateFlags & DT_CROWD_ANTICIPATE_TURNS)
    SmoothDirection(a, dvel);
  else
    StraightDirection(a, dvel);
  // Slower over the last two radii of the path.
  const float slowDown = a.params.radius * 2.0f;
  a.desiredSpeed = a.params.maxSpeed;
  dtVscale(dvel, dvel, a.desiredSpeed * DistanceToGoal(a, slowDown) / slowDown);
  if (a.params.updateFlags & DT_CROWD_SEPARATION) Separate(a, dvel);
  dtVcopy(a.dvel, dvel);
  dtVcopy(wanted_[static_cast<size_t>(slot)].data(), dvel);
}

void Crowd::Separate(const dtCrowdAgent& a, float* dvel) const {
  const float range = a.params.collisionQueryRange;
  const float inverseRange = 1.0f / range;
  float w = 0;
  float away[3] = {0, 0, 0};
  for (int j = 0; j < a.nneis; ++j) {
    float diff[3];
    dtVsub(diff, a.npos, positions_[static_cast<size_t>(a.neis[j].idx)].data());
    diff[1] = 0;
    const float distSqr = dtVlenSqr(diff);
    if (distSqr < 0.00001f || distSqr > dtSqr(range)) continue;
    const float dist = std::sqrt(distSqr);
    const float weight = a.params.separationWeight * (1.0f - dtSqr(dist * inverseRange));
    dtVmad(away, away, diff, weight / dist);
    w += 1.0f;
  }
  if (w <= 0.0001f) return;
  // Pushed away from the neighbours, no faster than the agent wants to go.
  dtVmad(dvel, dvel, away, 1.0f / w);
  const float speedSqr = dtVlenSqr(dvel);
  const float desiredSqr = dtSqr(a.desiredSpeed);
  if (speedSqr > desiredSqr) dtVscale(dvel, dvel, desiredSqr / speedSqr);
}

void Crowd::Avoid(dtCrowdAgent& a, CrowdWorker& w) const {
  if (a.state != DT_CROWDAGENT_STATE_WALKING) return;
  // Without avoidance, or standing still by wish (where sampling finds no other answer), the
  // wanted velocity stands.
  if (!(a.params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE) || (a.desiredSpeed <= 0 && dtVlenSqr(a.dvel) == 0)) {
    dtVcopy(a.nvel, a.dvel);
    return;
  }
  AvoidanceSampler& q = w.avoidance;
  q.Reset();
  for (int j = 0; j < a.nneis; ++j) {
    const size_t other = static_cast<size_t>(a.neis[j].idx);
    q.AddCircle(positions_[other].data(), radii_[other], velocities_[other].data(), wanted_[other].data());
  }
  // Walls the agent faces (it may walk away from those behind it).
  for (int j = 0; j < a.boundary.getSegmentCount(); ++j) {
    const float* s = a.boundary.getSegment(j);
    if (dtTriArea2D(a.npos, s, s + 3) < 0.0f) continue;
    q.AddSegment(s, s + 3);
  }
  // Far from the focus, a cheaper configuration.
  int type = a.params.obstacleAvoidanceType;
  if (focused_ && type > farAvoidance_ && dtVdist2DSqr(a.npos, focus_) > detailRadiusSqr_) type = farAvoidance_;
  q.SampleAdaptive(a.npos, a.params.radius, a.desiredSpeed, a.vel, a.dvel, a.nvel, avoidance_[static_cast<size_t>(type)]);
}

// Velocity moves towards the planned one within the acceleration limit; the position follows,
// into moved_ (the velocity mirror is left as the neighbours read it, and refreshed next step).
void Crowd::Integrate(dtCrowdAgent& a, int slot, float dt) {
  float* moved = moved_[static_cast<size_t>(slot)].data();
  if (a.state != DT_CROWDAGENT_STATE_WALKING) {
    dtVcopy(moved, positions_[static_cast<size_t>(slot)].data());
    return;
  }
  const float maxDelta = a.params.maxAcceleration * dt;
  float dv[3];
  dtVsub(dv, a.nvel, a.vel);
  const float ds = dtVlen(dv);
  if (ds > maxDelta) dtVscale(dv, dv, maxDelta / ds);
  dtVadd(a.vel, a.vel, dv);
  if (dtVlen(a.vel) > 0.0001f)
    dtVmad(a.npos, a.npos, a.vel, dt);
  else
    dtVset(a.vel, 0, 0, 0);
  dtVcopy(moved, a.npos);
}

void Crowd::Collide(dtCrowdAgent& a, int slot, bool settle, CrowdWorker& w) {
  // Until the last round only the compact arrays are read and written; that round settles the
  // agent's record.
  const size_t self = static_cast<size_t>(slot);
  const float* at = positions_[self].data();
  float* moved = moved_[self].data();
  if (!walking_[self]) {
    dtVcopy(moved, at);
    return;
  }
  const Nearby& near = nearby_[self];
  float disp[3] = {0, 0, 0};
  float weight = 0;
  for (int j = 0; j < near.count; ++j) {
    const size_t other = static_cast<size_t>(near.slots[j]);
    float diff[3];
    dtVsub(diff, at, positions_[other].data());
    diff[1] = 0;
    const float reach = radii_[self] + radii_[other];
    float dist = dtVlenSqr(diff);
    if (dist > dtSqr(reach)) continue;
    dist = std::sqrt(dist);
    float push = 0;
    if (dist < 0.0001f) {
      // Agents on top of each other part sideways, each to its own side.
      const float* wanted = wanted_[self].data();
      if (slot > near.slots[j])
        dtVset(diff, -wanted[2], 0, wanted[0]);
      else
        dtVset(diff, wanted[2], 0, -wanted[0]);
      push = 0.01f;
    } else {
      push = (1.0f / dist) * ((reach - dist) * 0.5f) * kCollisionResolveFactor;
    }
    dtVmad(disp, disp, diff, push);
    weight += 1.0f;
  }
  if (weight > 0.0001f) dtVscale(disp, disp, 1.0f / weight);
  dtVadd(moved, at, disp);
  if (!settle) return;
  // Along the mesh to the position, which keeps it on the mesh and the corridor in step.
  dtVcopy(a.disp, disp);
  a.corridor.movePosition(moved, w.query.get(), &filters_[a.params.queryFilterType]);
  dtVcopy(a.npos, a.corridor.getPos());
  // Without a target the corridor is just the polygon underfoot.
  if (!HasMoveTarget(a)) {
    a.corridor.reset(a.corridor.getFirstPoly(), a.npos);
    a.partial = false;
  }
  dtVcopy(moved, a.npos);
}

}  // namespace engine
