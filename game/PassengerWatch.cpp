/*
 * Supervises one walk at a time. Walk stores the point and resets the progress record; Update then
 * looks at steps off the mesh, a lost mesh, arrival and a stall, in that order. The stored point
 * is the switch: Stop clears it, and Update does nothing without it.
 */
#include "game/PassengerWatch.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/navigation/NavMesh.h"

namespace {
// Distance on the ground: a point may stand above the mesh (a seat, a step).
float Flat(const engine::Vector3& a, const engine::Vector3& b) {
  return engine::Vec3::Magnitude(engine::Vector3{a.x - b.x, 0, a.z - b.z});
}
}  // namespace

PassengerWatch::PassengerWatch(const PassengerWatch& other)
    : MonoBehaviour(other),
      reach(other.reach),
      stallTime(other.stallTime),
      headway(other.headway),
      stepReach(other.stepReach),
      stepSpeed(other.stepSpeed) {}

void PassengerWatch::Awake() { agent_ = GetComponent<engine::NavMeshAgent>(); }

void PassengerWatch::Walk(engine::Transform* point, float arriveWithin) {
  point_ = point;
  arriveWithin_ = arriveWithin;
  if (!point || !agent_) return;
  // The record starts at the present distance: from 10 m away, the stall clock is first reset at
  // 9.75 m.
  closest_ = Flat(point->position(), transform()->position());
  sinceCloser_ = 0;
  stepping_ = false;
  // OnMesh may give the walk up, in which case onStuck is raised before Walk returns.
  if (OnMesh()) agent_->SetDestination(point->position());
}

void PassengerWatch::Stop() {
  point_ = nullptr;
  stepping_ = false;
}

bool PassengerWatch::StepOffMesh(const engine::Vector3& goal) {
  const engine::Vector3 at = transform()->position();
  if (!stepping_) {
    // Only when the agent stands at the mesh's nearest point to a goal that lies off it, within reach.
    engine::NavMeshHit edge;
    // With the default settings the goal must be within 6 m, at least 0.25 m from its nearest mesh
    // point, and the agent within 1 m of that point.
    if (Flat(goal, at) > stepReach ||
        !engine::NavMesh::SamplePosition(goal, edge, stepReach, engine::NavMesh::AllAreas) ||
        Flat(edge.position, goal) < headway || Flat(edge.position, at) > 4 * headway)
      return false;
    stepping_ = true;
    agent_->SetEnabled(false);
  }
  const engine::Vector3 flatGoal{goal.x, at.y, goal.z};
  transform()->SetPosition(engine::Vec3::MoveTowards(at, flatGoal, stepSpeed * engine::Time::deltaTime()));
  return true;
}

bool PassengerWatch::OnMesh() {
  if (agent_->isOnNavMesh()) return true;
  engine::NavMeshHit hit;
  if (!agent_->isActiveAndEnabled() ||
      !engine::NavMesh::SamplePosition(transform()->position(), hit, reach, engine::NavMesh::AllAreas) ||
      !agent_->Warp(hit.position + engine::Vector3{0, agent_->baseOffset(), 0})) {
    GiveUp("it is off the navigation mesh");
    return false;
  }
  engine::Debug::Log(engine::Str("Passenger '", gameObject()->name, "' is back on the navigation mesh"));
  return true;
}

void PassengerWatch::Update() {
  engine::Transform* point = point_.get();
  if (!point || !agent_) return;
  // The last steps are tried only after more than a second without headway. Once they have begun,
  // each frame ends in this block and the stall check is not reached.
  if ((stepping_ || sinceCloser_ > 1) && StepOffMesh(point->position())) {
    const float left = Flat(point->position(), transform()->position());
    if (arriveWithin_ > 0 && left <= arriveWithin_) {
      Stop();
      onArrived.Invoke();
    }
    return;
  }
  if (!agent_->isOnNavMesh()) {
    if (!OnMesh()) return;
    agent_->SetDestination(point->position());
  }
  const float left = Flat(point->position(), transform()->position());
  if (arriveWithin_ > 0 && left <= arriveWithin_) {
    // Stopping before raising the event lets a listener start a new walk without having it
    // cleared.
    Stop();
    onArrived.Invoke();
    return;
  }
  // The record moves only by headway or more, so creeping less than 0.25 m in 8 s counts as a
  // stall.
  if (left <= closest_ - headway) {
    closest_ = left;
    sinceCloser_ = 0;
  } else if ((sinceCloser_ += engine::Time::deltaTime()) >= stallTime) {
    GiveUp("its way there is blocked");
  }
}

void PassengerWatch::GiveUp(const char* why) {
  engine::Debug::LogWarning(engine::Str("Passenger '", gameObject()->name, "' cannot reach '",
                                        point_ ? point_->gameObject()->name : std::string("?"), "': ", why,
                                        "; it gives up"));
  // Comes after the message, which needs the point's name, and before onStuck, whose listener may
  // start another walk.
  Stop();
  if (agent_ && agent_->isOnNavMesh()) agent_->ResetPath();
  onStuck.Invoke();
}
