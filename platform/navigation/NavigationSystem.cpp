#include "platform/navigation/NavigationSystem.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WorkerPool.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBaker.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/Terrain.h"

#include <recastnavigation/DetourCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kQueryNodes = 2048;
constexpr float kMaxAgentRadius = 1.0f;
// How far from the mesh an agent may stand to be placed on it, and how far a destination or a path
// end may lie from it.
constexpr float kPlacementExtents[3] = {1.0f, 2.0f, 1.0f};
constexpr float kTargetExtents[3] = {5.0f, 5.0f, 5.0f};
// How far the closest edge is searched for.
constexpr float kEdgeSearchRadius = 1000.0f;
constexpr int kMaxPath = 256;
constexpr float kMaxSampleDistance = 10000.0f;
// Moves of an agent's transform longer than this are teleports.
constexpr float kLongMove = 2.0f;
// Agents per task of the per-agent passes on the worker threads.
constexpr int kAgentGrain = 256;

Vector3 V(const float* p) { return Vector3(p[0], p[1], p[2]); }

}  // namespace

NavigationSystem::NavigationSystem() = default;
NavigationSystem::~NavigationSystem() = default;

NavigationSystem& NavigationSystem::Get() {
  static NavigationSystem* system = Engine::Instance().EnsureSystem<NavigationSystem>();
  return *system;
}

namespace {
// The system joins the engine when the program starts, so it sees the first scene load (where the
// mesh is baked) and is never added while the engine walks its systems.
[[maybe_unused]] const NavigationSystem& startUp = NavigationSystem::Get();
}  // namespace

void NavigationSystem::SceneLoaded() {
  focus_.Reset();
  Bake();
}

void NavigationSystem::SceneUnloading() { Clear(); }

void NavigationSystem::Reset() {
  Clear();
  for (NavMeshAgent* a : agents_) a->registered_ = false;
  agents_.clear();
  terrains_.clear();
  detailRadius_ = kDefaultDetailRadius;
  focus_.Reset();
}

void NavigationSystem::Clear() {
  for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
  crowd_.reset();
  query_.reset();
  mesh_.reset();
}

bool NavigationSystem::Bake() {
  // Where each agent is to be placed on the new mesh, and where it was heading.
  std::vector<Vector3> at;
  at.reserve(agents_.size());
  for (const NavMeshAgent* a : agents_)
    at.push_back(a->crowdIndex_ >= 0 && !a->updatePosition_ ? a->nextPosition() - Vector3(0, a->baseOffset_, 0)
                                                            : a->transform()->position() - Vector3(0, a->baseOffset_, 0));
  Clear();
  const NavMeshBaker::Input input = NavMeshBaker::Collect();
  const std::string key = NavMeshCache::KeyOf(input, settings_);
  mesh_ = NavMeshCache::Load(key);
  if (!mesh_) {
    mesh_ = NavMeshBaker::Build(input, settings_);
    if (mesh_) NavMeshCache::Store(key, *mesh_);
  }
  if (!mesh_) return false;
  query_.reset(dtAllocNavMeshQuery());
  if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kQueryNodes))) {
    Debug::LogError("The navigation mesh query could not be set up");
    Clear();
    return false;
  }
  MakeCrowd();
  for (size_t i = 0; i < agents_.size(); ++i) {
    NavMeshAgent* a = agents_[i];
    if (PlaceAgent(a, at[i]) && a->hasTarget_) RequestTarget(a, a->target_);
  }
  return true;
}

void NavigationSystem::MakeCrowd() {
  crowd_ = std::make_unique<Crowd>(mesh_.get(), kMaxAgentRadius);
  if (!crowd_->ready()) {
    Debug::LogError("The navigation crowd could not be set up");
    crowd_.reset();
    return;
  }
  // Avoidance qualities low to high: more sample directions, rings and refinement steps.
  const int divs[4] = {5, 5, 7, 7}, rings[4] = {2, 2, 2, 3}, depth[4] = {1, 2, 3, 3};
  for (int i = 0; i < 4; ++i) {
    dtObstacleAvoidanceParams p = crowd_->obstacleAvoidanceParams(0);
    p.velBias = 0.5f;
    p.adaptiveDivs = static_cast<unsigned char>(divs[i]);
    p.adaptiveRings = static_cast<unsigned char>(rings[i]);
    p.adaptiveDepth = static_cast<unsigned char>(depth[i]);
    crowd_->SetObstacleAvoidanceParams(i, p);
  }
  for (int i = 0; i < filterCount_; ++i) crowd_->filter(i) = FilterOf(filterMasks_[static_cast<size_t>(i)]);
}

dtQueryFilter NavigationSystem::FilterOf(int areaMask) const {
  dtQueryFilter f;
  f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
  f.setExcludeFlags(0);
  return f;
}

int NavigationSystem::FilterIndex(int areaMask) {
  if (filterCount_ == 0) filterMasks_[static_cast<size_t>(filterCount_++)] = -1;
  for (int i = 0; i < filterCount_; ++i)
    if (filterMasks_[static_cast<size_t>(i)] == areaMask) return i;
  if (filterCount_ == DT_CROWD_MAX_QUERY_FILTER_TYPE) {
    Debug::LogWarning("Too many different navigation area masks; the agent walks on all areas");
    return 0;
  }
  filterMasks_[static_cast<size_t>(filterCount_)] = areaMask;
  if (crowd_) crowd_->filter(filterCount_) = FilterOf(areaMask);
  return filterCount_++;
}

// ---- queries ----

bool NavigationSystem::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const {
  hit = NavMeshHit{};
  if (!query_ || !(maxDistance >= 0)) return false;
  const dtQueryFilter filter = FilterOf(areaMask);
  // Detour needs a finite search box; beyond this the whole mesh is covered anyway.
  const float reach = std::min(maxDistance, kMaxSampleDistance);
  const float extents[3] = {reach, reach, reach};
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(query_->findNearestPoly(&source.x, extents, &filter, &ref, nearest)) || !ref) return false;
  const float d = Vec3::Distance(source, V(nearest));
  if (d > maxDistance) return false;
  hit.position = V(nearest);
  hit.normal = Vec3::up;
  hit.distance = d;
  hit.mask = 1;
  hit.hit = true;
  return true;
}

bool NavigationSystem::FindClosestEdge(const Vector3& source, NavMeshHit& hit, int areaMask) const {
  hit = NavMeshHit{};
  if (!query_) return false;
  const dtQueryFilter filter = FilterOf(areaMask);
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(query_->findNearestPoly(&source.x, kTargetExtents, &filter, &ref, nearest)) || !ref) return false;
  float distance = 0, position[3], normal[3];
  if (dtStatusFailed(query_->findDistanceToWall(ref, nearest, kEdgeSearchRadius, &filter, &distance, position, normal)) ||
      distance >= kEdgeSearchRadius)
    return false;
  hit.position = V(position);
  hit.normal = V(normal);
  hit.distance = distance;
  hit.mask = 1;
  hit.hit = true;
  return true;
}

bool NavigationSystem::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) const {
  path.ClearCorners();
  if (!query_) return false;
  const dtQueryFilter filter = FilterOf(areaMask);
  dtPolyRef from = 0, to = 0;
  float start[3], end[3];
  query_->findNearestPoly(&source.x, kTargetExtents, &filter, &from, start);
  query_->findNearestPoly(&target.x, kTargetExtents, &filter, &to, end);
  if (!from || !to) return false;
  dtPolyRef polys[kMaxPath];
  int count = 0;
  query_->findPath(from, to, start, end, &filter, polys, &count, kMaxPath);
  if (count == 0) return false;
  const bool complete = polys[count - 1] == to;
  if (!complete) query_->closestPointOnPoly(polys[count - 1], end, end, nullptr);
  float corners[kMaxPath * 3];
  int cornerCount = 0;
  query_->findStraightPath(start, end, polys, count, corners, nullptr, nullptr, &cornerCount, kMaxPath);
  if (cornerCount == 0) return false;
  for (int i = 0; i < cornerCount; ++i) path.corners.push_back(V(&corners[i * 3]));
  path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
  return true;
}

// ---- agents ----

void NavigationSystem::AddAgent(NavMeshAgent* agent) {
  if (agent->registered_) return;
  agent->registered_ = true;
  agent->index_ = agents_.size();
  agents_.push_back(agent);
  if (crowd_) PlaceAgent(agent, agent->transform()->position() - Vector3(0, agent->baseOffset_, 0));
}

void NavigationSystem::RemoveAgent(NavMeshAgent* agent) {
  if (!agent->registered_) return;
  UnplaceAgent(agent);
  agents_[agent->index_] = agents_.back();
  agents_[agent->index_]->index_ = agent->index_;
  agents_.pop_back();
  agent->registered_ = false;
}

bool NavigationSystem::PlaceAgent(NavMeshAgent* agent, const Vector3& position) {
  UnplaceAgent(agent);
  if (!crowd_) return false;
  const dtQueryFilter filter = FilterOf(agent->areaMask_);
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(query_->findNearestPoly(&position.x, kPlacementExtents, &filter, &ref, nearest)) || !ref) return false;
  const int index = crowd_->AddAgent(ref, nearest, ParametersOf(agent, agent->speed_));
  if (index < 0) return false;
  agent->crowdIndex_ = index;
  if (agent->updatePosition_) {
    agent->transform()->SetPosition(V(nearest) + Vector3(0, agent->baseOffset_, 0));
    agent->lastWritten_ = agent->transform()->position();
  }
  return true;
}

void NavigationSystem::UnplaceAgent(NavMeshAgent* agent) {
  if (agent->crowdIndex_ < 0) return;
  if (crowd_) crowd_->RemoveAgent(agent->crowdIndex_);
  agent->crowdIndex_ = -1;
}

const dtCrowdAgent* NavigationSystem::CrowdAgent(const NavMeshAgent* agent) const {
  return crowd_ && agent->crowdIndex_ >= 0 ? crowd_->Agent(agent->crowdIndex_) : nullptr;
}

dtCrowdAgent* NavigationSystem::EditableCrowdAgent(const NavMeshAgent* agent) {
  return crowd_ && agent->crowdIndex_ >= 0 ? crowd_->EditableAgent(agent->crowdIndex_) : nullptr;
}

dtCrowdAgentParams NavigationSystem::ParametersOf(const NavMeshAgent* agent, float maxSpeed) {
  dtCrowdAgentParams p{};
  p.radius = std::max(agent->radius_, 0.01f);
  p.height = std::max(agent->height_, 0.01f);
  p.maxAcceleration = std::max(agent->acceleration_, 0.0f);
  p.maxSpeed = std::max(maxSpeed, 0.0f);
  p.collisionQueryRange = p.radius * 12.0f;
  p.pathOptimizationRange = p.radius * 30.0f;
  p.separationWeight = 2.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  const int quality = static_cast<int>(agent->avoidance_);
  if (quality > 0) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  p.obstacleAvoidanceType = static_cast<unsigned char>(std::clamp(quality - 1, 0, 3));
  p.queryFilterType = static_cast<unsigned char>(FilterIndex(agent->areaMask_));
  p.userData = const_cast<NavMeshAgent*>(agent);
  return p;
}

void NavigationSystem::UpdateParameters(NavMeshAgent* agent) {
  if (const dtCrowdAgent* a = CrowdAgent(agent)) {
    crowd_->UpdateAgentParameters(agent->crowdIndex_, ParametersOf(agent, a->params.maxSpeed));
  }
}

bool NavigationSystem::RequestTarget(NavMeshAgent* agent, const Vector3& target) {
  if (!CrowdAgent(agent)) return false;
  const dtQueryFilter filter = FilterOf(agent->areaMask_);
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(query_->findNearestPoly(&target.x, kTargetExtents, &filter, &ref, nearest)) || !ref) return false;
  const dtCrowdAgent* a = CrowdAgent(agent);
  const bool planned = a->targetState == DT_CROWDAGENT_TARGET_VALID || a->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                       a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                       a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
  if (agent->hasTarget_ && planned && Vec3::SqrMagnitude(V(nearest) - agent->target_) < 1e-6f) return true;
  agent->target_ = V(nearest);
  agent->hasTarget_ = true;
  return crowd_->RequestMoveTarget(agent->crowdIndex_, ref, nearest);
}

void NavigationSystem::ResetTarget(NavMeshAgent* agent) {
  if (CrowdAgent(agent)) crowd_->ResetMoveTarget(agent->crowdIndex_);
}

void NavigationSystem::MoveAgent(NavMeshAgent* agent, const Vector3& meshPosition) {
  dtCrowdAgent* a = EditableCrowdAgent(agent);
  if (!a) return;
  a->corridor.movePosition(&meshPosition.x, query_.get(), &crowd_->filter(a->params.queryFilterType));
  dtVcopy(a->npos, a->corridor.getPos());
  a->boundary.reset();
  if (agent->updatePosition_) {
    agent->transform()->SetPosition(V(a->npos) + Vector3(0, agent->baseOffset_, 0));
    agent->lastWritten_ = agent->transform()->position();
  }
}

float NavigationSystem::RemainingDistance(const dtCrowdAgent* a) const {
  float d = 0;
  Vector3 at = V(a->npos);
  for (int i = 0; i < a->ncorners; ++i) {
    const Vector3 corner = V(&a->cornerVerts[i * 3]);
    d += Vec3::Distance(at, corner);
    at = corner;
  }
  // Only the next few corners are known; the rest of the way is taken as straight.
  if (a->ncorners > 0 && !(a->cornerFlags[a->ncorners - 1] & DT_STRAIGHTPATH_END)) d += Vec3::Distance(at, V(a->targetPos));
  return d;
}

float NavigationSystem::SpeedFor(const NavMeshAgent* agent, const dtCrowdAgent* a) const {
  if (agent->isStopped_) return 0;
  if (!agent->hasTarget_ || a->targetState != DT_CROWDAGENT_TARGET_VALID) return agent->speed_;
  const float left = RemainingDistance(a) - agent->stoppingDistance_;
  if (left <= 0) return 0;
  // Braking: the speed from which the agent can still stop at its stopping distance.
  if (agent->autoBraking_) return std::min(agent->speed_, std::sqrt(2.0f * std::max(agent->acceleration_, 0.01f) * left));
  return agent->speed_;
}

void NavigationSystem::NavigationStep(float dt) {
  if (!crowd_ || dt <= 0) return;
  SetSpeeds();
  TakeMovedTransforms();
  // Care where the player looks; the crowd's first avoidance configuration is the cheapest.
  Vector3 focus;
  const bool focused = detailRadius_ > 0 && focus_.Find(focus);
  crowd_->SetAvoidanceDetail(focused ? &focus.x : nullptr, detailRadius_, 0);
  crowd_->Update(dt);
  Aim(dt);
  Follow();
}

void NavigationSystem::SetSpeeds() {
  // Each agent's own record only, so on the worker threads; and which transforms someone else
  // moved (read only), for TakeMovedTransforms.
  moved_.resize(agents_.size());
  WorkerPool::Instance().For(static_cast<int>(agents_.size()), kAgentGrain, [this](int begin, int end, int) {
    for (int i = begin; i < end; ++i) {
      const NavMeshAgent* agent = agents_[static_cast<size_t>(i)];
      dtCrowdAgent* a = EditableCrowdAgent(agent);
      if (a) a->params.maxSpeed = SpeedFor(agent, a);
      moved_[static_cast<size_t>(i)] = a && agent->updatePosition_ && agent->transform()->position() != agent->lastWritten_;
    }
  });
}

void NavigationSystem::TakeMovedTransforms() {
  // A transform moved by someone else, while it follows the agent, takes the agent along: a short
  // move along the mesh, a long one (a teleport) by placing the agent again, its target kept; and
  // its speed is worked out again from where it now is. The moves go in agent order on the main
  // thread. Until the first of them nothing has changed since SetSpeeds looked, so its marks tell
  // which agents to look at; a move may carry other transforms along (those under it), so after
  // one every agent is looked at again.
  bool looking = false;
  for (size_t i = 0; i < agents_.size(); ++i) {
    if (!looking && !moved_[i]) continue;
    NavMeshAgent* agent = agents_[i];
    const dtCrowdAgent* a = CrowdAgent(agent);
    if (!a || !agent->updatePosition_ || agent->transform()->position() == agent->lastWritten_) continue;
    looking = true;
    const Vector3 to = agent->transform()->position() - Vector3(0, agent->baseOffset_, 0);
    if (Vec3::Distance(to, V(a->npos)) <= kLongMove)
      MoveAgent(agent, to);
    else if (PlaceAgent(agent, to) && agent->hasTarget_)
      RequestTarget(agent, agent->target_);
    if (dtCrowdAgent* moved = EditableCrowdAgent(agent)) moved->params.maxSpeed = SpeedFor(agent, moved);
  }
}

void NavigationSystem::Aim(float dt) {
  // Reads transforms and writes only turns_, so on the worker threads; Follow writes the transforms.
  turns_.resize(agents_.size());
  WorkerPool::Instance().For(static_cast<int>(agents_.size()), kAgentGrain, [this, dt](int begin, int end, int) {
    for (int i = begin; i < end; ++i) {
      const NavMeshAgent* agent = agents_[static_cast<size_t>(i)];
      Turn& turn = turns_[static_cast<size_t>(i)];
      const dtCrowdAgent* a = CrowdAgent(agent);
      const Vector3 flat = a ? Vector3(a->vel[0], 0, a->vel[2]) : Vector3(0, 0, 0);
      turn.due = a && agent->updateRotation_ && Vec3::SqrMagnitude(flat) >= 1e-4f;
      if (turn.due)
        turn.rotation = Quat::RotateTowards(agent->transform()->rotation(), Quat::LookRotation(flat),
                                            agent->angularSpeed_ * dt);
    }
  });
}

void NavigationSystem::Follow() {
  for (size_t i = 0; i < agents_.size(); ++i) {
    NavMeshAgent* agent = agents_[i];
    const dtCrowdAgent* a = CrowdAgent(agent);
    if (!a) continue;
    Transform* t = agent->transform();
    if (agent->updatePosition_) {
      t->SetPosition(V(a->npos) + Vector3(0, agent->baseOffset_, 0));
      agent->lastWritten_ = t->position();
    }
    if (turns_[i].due) t->SetRotation(turns_[i].rotation);
  }
}

// ---- terrains ----

void NavigationSystem::AddTerrain(Terrain* t) {
  if (std::find(terrains_.begin(), terrains_.end(), t) == terrains_.end()) terrains_.push_back(t);
}

void NavigationSystem::RemoveTerrain(Terrain* t) { std::erase(terrains_, t); }

}  // namespace engine
