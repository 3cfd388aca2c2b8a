/*
 * Holds an agent's configuration and answers questions about its motion from the crowd's own
 * record of it. That record is looked up through NavigationSystem on each call instead of being
 * stored, and it is null while the agent has no place in the crowd, so the readers each have a
 * fallback. The crowd works at mesh height while the object's origin lies baseOffset_ above it:
 * nextPosition() adds the offset, Warp() and SetNextPosition() take it off again.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/navigation/NavigationSystem.h"

namespace engine {

namespace {

NavigationSystem& Nav() { return NavigationSystem::Get(); }
Vector3 V(const float* p) { return Vector3(p[0], p[1], p[2]); }
bool Pending(unsigned char state) {
  return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

// The members describing the place on the mesh are left at their defaults, so a copy never shares
// the original's crowd slot or target. With registered_ false, a copy destroyed before it was
// enabled does not ask the system to remove it.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour(other), speed_(other.speed_), acceleration_(other.acceleration_), angularSpeed_(other.angularSpeed_),
      radius_(other.radius_), height_(other.height_), baseOffset_(other.baseOffset_),
      stoppingDistance_(other.stoppingDistance_), autoBraking_(other.autoBraking_), autoRepath_(other.autoRepath_),
      isStopped_(other.isStopped_), updatePosition_(other.updatePosition_), updateRotation_(other.updateRotation_),
      updateUpAxis_(other.updateUpAxis_), avoidance_(other.avoidance_), avoidancePriority_(other.avoidancePriority_),
      areaMask_(other.areaMask_), agentTypeID_(other.agentTypeID_) {}

NavMeshAgent::~NavMeshAgent() {
  if (registered_) Nav().RemoveAgent(this);
}

void NavMeshAgent::OnEnable() { Nav().AddAgent(this); }

void NavMeshAgent::OnDisable() { Nav().RemoveAgent(this); }

Vector3 NavMeshAgent::destination() const { return hasTarget_ ? target_ : nextPosition(); }

bool NavMeshAgent::SetDestination(const Vector3& target) {
  if (!Nav().CrowdAgent(this)) {
    Debug::LogError("\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.");
    return false;
  }
  return Nav().RequestTarget(this, target);
}

void NavMeshAgent::ResetPath() {
  hasTarget_ = false;
  Nav().ResetTarget(this);
}

bool NavMeshAgent::Warp(const Vector3& position) {
  hasTarget_ = false;
  // The crowd is given the point at mesh height: with a base offset of 1, warping to y = 3 looks
  // for the mesh around y = 2.
  return Nav().PlaceAgent(this, position - Vector3(0, baseOffset_, 0));
}

// The base offset added by nextPosition() is subtracted again by SetNextPosition(), so only offset
// itself moves the agent.
void NavMeshAgent::Move(const Vector3& offset) { SetNextPosition(nextPosition() + offset); }

bool NavMeshAgent::pathPending() const {
  const dtCrowdAgent* a = Nav().CrowdAgent(this);
  return a && hasTarget_ && Pending(a->targetState);
}

bool NavMeshAgent::hasPath() const {
  const dtCrowdAgent* a = Nav().CrowdAgent(this);
  // A new destination keeps the path being followed until the crowd plans the new one.
  return a && hasTarget_ &&
         (a->targetState == DT_CROWDAGENT_TARGET_VALID || a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
          a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH ||
          (a->targetState == DT_CROWDAGENT_TARGET_REQUESTING && a->ncorners > 0));
}

float NavMeshAgent::remainingDistance() const {
  const dtCrowdAgent* a = Nav().CrowdAgent(this);
  if (!a || !hasTarget_) return 0;
  // While a request is open, hasPath() can already be true because corners of the old path remain.
  // Infinity keeps a caller that compares this with the stopping distance from taking the agent as
  // arrived.
  if (a->targetState == DT_CROWDAGENT_TARGET_REQUESTING || a->targetState == DT_CROWDAGENT_TARGET_FAILED)
    return Mathf::Infinity;
  return Nav().RemainingDistance(a);
}

Vector3 NavMeshAgent::steeringTarget() const {
  const dtCrowdAgent* a = Nav().CrowdAgent(this);
  if (!a) return transform()->position();
  // cornerVerts packs x, y, z triples with the nearest corner first, so its first three floats are
  // the next corner. Both results are at mesh height, without the base offset.
  return a->ncorners > 0 ? V(a->cornerVerts) : V(a->npos);
}

// Only the flag changes here; the target stays, so hasPath() can be true for a stopped agent.
void NavMeshAgent::SetIsStopped(bool value) { isStopped_ = value; }

Vector3 NavMeshAgent::velocity() const {
  const dtCrowdAgent* a = Nav().CrowdAgent(this);
  return a ? V(a->vel) : Vector3{0, 0, 0};
}

void NavMeshAgent::SetVelocity(const Vector3& v) {
  if (dtCrowdAgent* a = Nav().EditableCrowdAgent(this)) {
    a->vel[0] = v.x;
    a->vel[1] = v.y;
    a->vel[2] = v.z;
  }
}

Vector3 NavMeshAgent::desiredVelocity() const {
  const dtCrowdAgent* a = Nav().CrowdAgent(this);
  return a ? V(a->dvel) : Vector3{0, 0, 0};
}

Vector3 NavMeshAgent::nextPosition() const {
  const dtCrowdAgent* a = Nav().CrowdAgent(this);
  return a ? V(a->npos) + Vector3(0, baseOffset_, 0) : transform()->position();
}

void NavMeshAgent::SetNextPosition(const Vector3& p) { Nav().MoveAgent(this, p - Vector3(0, baseOffset_, 0)); }

void NavMeshAgent::ParametersChanged() { Nav().UpdateParameters(this); }

void NavMeshAgent::SetSpeed(float v) {
  speed_ = v;
  ParametersChanged();
}

void NavMeshAgent::SetAcceleration(float v) {
  acceleration_ = v;
  ParametersChanged();
}

void NavMeshAgent::SetRadius(float v) {
  radius_ = v;
  ParametersChanged();
}

void NavMeshAgent::SetHeight(float v) {
  height_ = v;
  ParametersChanged();
}

void NavMeshAgent::SetObstacleAvoidanceType(ObstacleAvoidanceType v) {
  avoidance_ = v;
  ParametersChanged();
}

void NavMeshAgent::SetAreaMask(int mask) {
  areaMask_ = mask;
  ParametersChanged();
}

void NavMeshAgent::SetUpdatePosition(bool v) {
  // Only the change from off to on moves the transform; while updates were off the two may have
  // drifted apart.
  if (v && !updatePosition_)
    if (const dtCrowdAgent* a = Nav().CrowdAgent(this)) {
      transform()->SetPosition(V(a->npos) + Vector3(0, baseOffset_, 0));
      // Read back instead of reusing the computed point, so that it equals what position() reports
      // even if passing through parent transforms rounds it.
      lastWritten_ = transform()->position();
    }
  updatePosition_ = v;
}

bool NavMeshAgent::isOnNavMesh() const {
  const dtCrowdAgent* a = Nav().CrowdAgent(this);
  return a && a->state == DT_CROWDAGENT_STATE_WALKING;
}

bool NavMeshAgent::isOnOffMeshLink() const {
  const dtCrowdAgent* a = Nav().CrowdAgent(this);
  return a && a->state == DT_CROWDAGENT_STATE_OFFMESH;
}

}  // namespace engine
