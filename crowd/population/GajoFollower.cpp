/*
 * Steers a companion after its leader, frame by frame, by writing to the navigation agents of
 * both. init must run first: it builds the body, derives the distance bands from the agent's
 * radius and sets isReady, without which Update does nothing. Update then takes the child or the
 * adult path. Both compare how far leader and follower are from the leader's target to tell who is
 * ahead, and use the distance between the two to choose speeds.
 */
#include "crowd/population/GajoFollower.h"

#include "crowd/population/Navigation.h"
#include "crowd/population/WalkerAI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace crowd {

using engine::Vector3;
namespace Vec3 = engine::Vec3;

namespace {
const int kWalk = engine::Animator::StringToHash("walk");
const int kRun = engine::Animator::StringToHash("run");
const int kMood = engine::Animator::StringToHash("value_MoodArousal");
// A child's point: this many leader's forwards ahead, two leader radii to a side drawn anew each frame.
constexpr float kChildAhead = 3.0f;

// Gives null as soon as any link from walker to agent is missing; callers test the result before
// using it.
engine::NavMeshAgent* AgentOf(const Gajo& g) {
  const WalkerAI* w = g.walker.get();
  const Navigation* nav = w ? w->navigation() : nullptr;
  return nav ? nav->agent() : nullptr;
}

// Without a walker the leader counts as already at its target, so its distance is 0 and the
// follower cannot be ahead of it.
Vector3 TargetOf(const Gajo& g) { return g.walker ? g.walker->target() : g.transform()->position(); }
}  // namespace

void GajoFollower::init(Gajo* pai, WalkingMode type) {
  walkingMode = type;
  initializeGajo();
  _pai = pai;
  Navigation* nav = walker ? walker->navigation() : nullptr;
  if (const engine::NavMeshAgent* a = AgentOf(*this); a && a->isOnNavMesh() && pai) {
    walker->target(pai->transform()->position());
    nav->startWalking();
  }
  if (anim && anim->gameObject()->activeInHierarchy()) anim->SetBool(kWalk, true);
  orientation = {0, 0, 0};
  rotSpeed = 0.05f;
  step = engine::Time::deltaTime() * 0.05f;
  const engine::NavMeshAgent* a = AgentOf(*this);
  // The fallback radius 0.5 gives bands of 2, 1.5 and 1, the same as the fields' defaults.
  const float r = a ? a->radius() : 0.5f;
  runningDistance = 4 * r;
  threeQuarterRunningDistance = 3 * r;
  halfRunningDistance = 2 * r;
  isReady = true;
}

void GajoFollower::Update() {
  // Nothing in this class clears podeAndar, so it holds back just the frames before the first
  // physics step.
  if (!isReady || !podeAndar) return;
  Gajo* leader = _pai.get();
  if (!leader) {
    Destroy(gameObject());
    return;
  }
  step = rotSpeed * engine::Time::deltaTime();
  if (walkingMode == WalkingMode::CHILD)
    followAsChild(*leader);
  else
    followAsAdult(*leader);
}

void GajoFollower::followAsChild(Gajo& leader) {
  engine::NavMeshAgent* mine = AgentOf(*this);
  engine::NavMeshAgent* theirs = AgentOf(leader);
  if (!mine || !theirs) return;
  const engine::Transform* lt = leader.transform();
  engine::Transform* t = transform();
  const float side = engine::Random::Range(0.0f, 10.0f) > 5 ? 1.0f : -1.0f;
  // With the leader's radius at 0.5 the point lies 3 units ahead of it and 1 to its right or left.
  mine->SetDestination(lt->position() + kChildAhead * lt->forward() + side * 2 * theirs->radius() * lt->right());
  if (anim) anim->SetFloat(kMood, 1);

  const Vector3 leaderTarget = TargetOf(leader);
  if (Vec3::Distance(lt->position(), leaderTarget) > Vec3::Distance(t->position(), leaderTarget)) {
    // Ahead on the way: wait, turning slowly towards the leader.
    mine->SetVelocity({0, 0, 0});
    const Vector3 toLeader = lt->position() - t->position();
    if (Vec3::SqrMagnitude(toLeader) > 1e-8f)
      t->SetRotation(engine::Quat::RotateTowards(t->rotation(), engine::Quat::LookRotation(toLeader),
                                                 step * engine::Mathf::Rad2Deg));
    return;
  }
  distanceToPai = Vec3::Distance(t->position(), lt->position());
  const float S = theirs->speed();
  if (distanceToPai > runningDistance) {
    mine->SetSpeed(2 * S);
    // The leader is drawn back towards the child at a speed of 1, whatever its own speed was,
    // because the normalized vector has length 1.
    theirs->SetVelocity(Vec3::Normalized(t->position() - lt->position()));
    destination = theirs->steeringTarget();
  } else {
    mine->SetSpeed(S / 1.5f);
    mine->SetVelocity(theirs->velocity());
  }
  if (anim) {
    anim->SetBool(kWalk, false);
    anim->SetBool(kRun, true);
  }
}

void GajoFollower::followAsAdult(Gajo& leader) {
  engine::NavMeshAgent* mine = AgentOf(*this);
  engine::NavMeshAgent* theirs = AgentOf(leader);
  if (!mine || !theirs) return;
  const engine::Transform* lt = leader.transform();
  const Vector3 me = transform()->position(), them = lt->position();
  const float r = mine->radius();
  // Compares the distances to points one unit to each side of the leader; a tie gives the left
  // side.
  const float a = Vec3::Distance(me, them + lt->right()), b = Vec3::Distance(me, them - lt->right());
  closestSide = a < b ? lt->right() * r : -(lt->right() * r);
  destination = theirs->steeringTarget() + closestSide;
  if (Navigation* nav = walker ? walker->navigation() : nullptr) nav->startWalking();
  if (anim) anim->SetBool(kWalk, true);

  distanceToPai = Vec3::Distance(them, me);
  const float D = distanceToPai;
  const Vector3 leaderTarget = TargetOf(leader);
  const float LT = Vec3::Distance(leaderTarget, them), FT = Vec3::Distance(leaderTarget, me);
  const float M = leader.anim ? leader.anim->GetFloat(kMood) : 0;
  const float S = theirs->speed();
  const Vector3 towards = Vec3::Normalized(destination - me);
  if (LT > FT) {  // ahead of the leader on the way
    if (D > runningDistance) {
      destination = them + theirs->velocity();
      mood = M * 0.75f;
      mine->SetSpeed(S * 0.5f);
    } else if (D > halfRunningDistance) {
      velocity = 2.0f * lt->forward() + towards;
      mood = M * 0.85f;
      mine->SetSpeed(S / 10);
    } else {
      velocity = (lt->forward() + towards) / 10.0f;
      mine->SetSpeed(S / 10);
      mood = M * 0.95f;
    }
  } else if (D > runningDistance) {  // far behind: the leader waits
    velocity = {0, 0, 0};
    mine->SetSpeed(3 * S);
    // Shrinks the leader's velocity more the farther the follower lags: at D = 3 it keeps 0.3 of
    // it.
    theirs->SetVelocity(theirs->velocity() * (0.9f / D));
    mood = M * 1.25f;
  } else if (D > threeQuarterRunningDistance) {
    // Behind the leader the correction is as long as the band's lower limit: with a radius of 0.5
    // and D = 1.8 it is 1.5 units towards the destination, at speed 3 and with the mood raised by
    // a tenth.
    velocity = towards * threeQuarterRunningDistance;
    mood = M * 1.1f;
    mine->SetSpeed(3);
  } else if (D > halfRunningDistance) {
    velocity = towards * halfRunningDistance;
    mood = M * 1.05f;
    mine->SetSpeed(2);
  } else {
    velocity = lt->forward() + closestSide + towards * r;
    mood = M;
  }
  mine->SetDestination(destination + velocity);
  if (anim) anim->SetFloat(kMood, mood);
}

}  // namespace crowd
