#include "crowd/population/Navigation.h"

#include "crowd/minds/BehaviorAI.h"
#include "crowd/minds/InteractionHandler.h"
#include "crowd/minds/NeighbourhoodIndex.h"
#include "crowd/population/GajoCitizen.h"
#include "crowd/population/GajosLayer.h"
#include "crowd/population/WalkerAI.h"
#include "crowd/population/WalkerSweep.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

#include <cmath>
#include <exception>
#include <vector>

namespace crowd {

using engine::Animator;
using engine::Vector2;
using engine::Vector3;
namespace Vec3 = engine::Vec3;

namespace {
// Animation parameters, by hash.
const int kWalk = Animator::StringToHash("walk");
const int kRun = Animator::StringToHash("run");
const int kWalkingSpeed = Animator::StringToHash("value_WalkingSpeed");
const int kVelX = Animator::StringToHash("velx");
const int kVelY = Animator::StringToHash("vely");
const int kStepRight = Animator::StringToHash("step_right");
const int kStepLeft = Animator::StringToHash("step_left");
const int kNothingToDo = Animator::StringToHash("nothingToDo");

// How far from the body the mesh may be for the body to count as on it, and for root motion to
// keep the body at the mesh's height.
constexpr float kOnMesh = 1.0f;
// How far an agent that lost the mesh looks for it to come back.
constexpr float kWayBack = 100.0f;
// The share of the plan kept when it has run more than RAIO ahead of the body.
constexpr float kPullBack = 0.09f;
// Angles: a destination this far behind makes the body step round first; a heading this far off
// the agent's makes it turn; the probes try this much to either side.
constexpr float kBehind = 120.0f, kOffHeading = 30.0f, kProbeTurn = 30.0f;
// A side step turns by this much, to the left in 11 draws of 100.
constexpr float kSideStepTurn = 15.0f;
constexpr int kLeftDraws = 11;
// A knocked body stays down at least this long, stands up once slower than kAtRest, and after
// kLongestDown at the latest; the push lifts it a little.
constexpr float kShortestDown = 1.0f, kLongestDown = 4.0f, kAtRest = 0.3f, kLift = 1.5f;

// Scratch hits of the neighbour sweep, reused by every pedestrian so the sweep allocates nothing.
std::vector<engine::RaycastHit>& SweepHits() {
  static std::vector<engine::RaycastHit> hits;
  return hits;
}

// Every layer a ray probe meets, with the pedestrians' own left to their grid.
int AllButPedestrians(int layer) { return engine::Physics::DefaultRaycastLayers & ~engine::LayerMask::BitOf(layer); }

Vector3 Turned(const Vector3& v, float degrees) { return engine::Quat::AngleAxis(degrees, Vec3::up) * v; }

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A ray probe: the pedestrians through their grid, then everything else; a ray without a
// direction meets nothing.
bool Blocked(const Vector3& origin, const Vector3& direction, float reach, int layer) {
  return Vec3::SqrMagnitude(direction) > 1e-12f &&
         (WalkerSweep::Shared().Raycast(origin, direction, reach, engine::Physics::DefaultRaycastLayers) ||
          engine::Physics::Raycast(origin, direction, reach, AllButPedestrians(layer)));
}
}  // namespace

Animator* Navigation::animator() const { return _parent ? _parent->Animacao() : nullptr; }

void Navigation::Awake() { init(); }

void Navigation::init() {
  _agent = GetComponent<engine::NavMeshAgent>();
  if (_agent) {
    PERTO_MAS_DIALOGO_SER_POSSIVEL = _agent->radius() * 1.25f;
    RAIO = _agent->radius();
  }
  layer = GajosLayer();
}

void Navigation::Start() {
  mask = engine::LayerMask::BitOf(layer);
  DISTANCE_PERSONAL_SPACE = RAIO * 4;
  if (engine::NavMeshAgent* a = agent()) {
    a->SetBaseOffset(-0.1f);
    a->SetAgentTypeID(0);
    a->SetAcceleration(8);
    a->SetRadius(0.5f);
    a->SetHeight(2);
    a->SetObstacleAvoidanceType(engine::ObstacleAvoidanceType::HighQualityObstacleAvoidance);
    a->SetAvoidancePriority(50);
    a->SetAutoRepath(false);
    a->SetAreaMask(engine::NavMesh::AllAreas);
    a->SetStoppingDistance(PERTO_MAS_DIALOGO_SER_POSSIVEL);
    a->SetUpdatePosition(false);
    a->SetAutoBraking(true);
    a->SetAutoRepath(true);
    a->SetSpeed(2 * a->height());
    a->SetAngularSpeed(45);
    a->SetAngularSpeed(20);
    a->SetUpdateRotation(true);
    a->SetUpdateUpAxis(true);
    RACIO_ALTURA_RAIO = a->radius() / a->height();
    radius = 0.25f * a->radius();
    distance = 0.5f * a->radius();
    rayOrigin = transform()->position() + Vec3::up * (2 * a->radius());
  }
  VELOCIDADE_MINIMA = 0.0005f / RAIO;
  VELOCIDADE_MINIMA_VEZES2 = 2 * VELOCIDADE_MINIMA;
  RAIO_CONGESTAO = RAIO * 7;
  if (const Animator* anim = animator()) layerIndex = anim->GetLayerIndex("Base Layer");
  walkBackAnimation = Animator::StringToHash("Base Layer.WalkBack");
  restartAnimation = Animator::StringToHash("Base Layer.Restart");
  rotateLeftAnimation = Animator::StringToHash("Base Layer.turning-left");
  rotateRightAnimation = Animator::StringToHash("Base Layer.turning-right");
}

// ---- switches ----

void Navigation::startWalking() {
  if (engine::NavMeshAgent* a = agent()) {
    a->SetIsStopped(false);
    a->SetUpdateRotation(true);
  }
  locomotionMode = LocomotionMode::MODE_WALKING;
  if (Animator* anim = animator()) {
    anim->SetEnabled(true);
    anim->speed = 1;
    anim->SetFloat(kWalkingSpeed, 1);
    anim->SetBool(kRun, false);
    anim->SetBool(kWalk, true);
  }
}

void Navigation::startRunning() {
  if (engine::NavMeshAgent* a = agent()) a->SetIsStopped(false);
  locomotionMode = LocomotionMode::MODE_RUNNING;
  if (Animator* anim = animator()) {
    anim->SetEnabled(true);
    anim->SetFloat(kWalkingSpeed, 1);
    anim->SetBool(kWalk, false);
    anim->SetBool(kRun, true);
  }
}

void Navigation::stopMoving() {
  if (engine::NavMeshAgent* a = agent()) {
    a->SetIsStopped(false);
    a->SetUpdateRotation(false);
  }
  locomotionMode = LocomotionMode::MODE_STOPPED;
  if (Animator* anim = animator()) {
    anim->SetBool(kRun, false);
    anim->SetBool(kWalk, false);
  }
}

void Navigation::makeOneRotationStep(const Vector3& relativePos) {
  if (Vec3::Cross(transform()->forward(), relativePos).y > 0)
    stepRight();
  else
    stepLeft();
}

void Navigation::stepRight() { step("turning-right", kStepRight); }

void Navigation::stepLeft() { step("turning-left", kStepLeft); }

// Fires the step trigger unless the turn it leads to is still playing.
void Navigation::step(std::string_view turning, int trigger) {
  Animator* anim = animator();
  if (!anim) return;
  const engine::AnimatorStateInfo state = anim->GetCurrentAnimatorStateInfo(layerIndex);
  if (state.IsName(turning) && state.normalizedTime <= 1) return;
  anim->SetTrigger(trigger);
}

bool Navigation::ContainsParam(const Animator& controller, std::string_view name) {
  return controller.HasParameter(name);
}

void Navigation::ResetParameters(Animator& controller) {
  using Type = engine::AnimatorControllerParameterType;
  for (const engine::AnimatorControllerParameter& p : controller.parameters()) {
    if (p.type == Type::Float) controller.SetFloat(p.name, p.defaultFloat);
    if (p.type == Type::Bool) controller.SetBool(p.name, p.defaultBool);
    if (p.type == Type::Int) controller.SetInteger(p.name, p.defaultInt);
  }
}

void Navigation::die() {
  _parent.Reset();
  _agent.Reset();
}

// ---- physics step: neighbour avoidance ----

void Navigation::FixedUpdate() {
  if (!moving() || isKnocked) return;
  engine::NavMeshAgent* a = agent();
  if (!a) return;
  podeAndar = true;
  const float r = a->radius();
  const Vector3 P = transform()->position();
  const Vector3 heading = a->velocity();
  std::vector<engine::RaycastHit>& hits = SweepHits();
  // Only pedestrians are on their layer, so the sweep looks among their capsules alone.
  WalkerSweep::Shared().SphereCast(P, 0.5f * r, Vec3::Normalized(heading), hits, 1.5f * r, mask);

  // Only the first pedestrian of another name counts.
  Vector3 push{0, 0, 0};
  for (const engine::RaycastHit& hit : hits) {
    const engine::Transform* other = hit.transform();
    const engine::GameObject* go = other->gameObject();
    if (go->layer != gameObject()->layer || go->name == gameObject()->name) continue;
    const Vector3 H = other->position();
    // A body the sweep starts inside has no contact point of its own: its position stands for it.
    const Vector3 C = hit.distance > 0 ? hit.point : H;
    push = 2.0f * (P - H) + (P - C) + 2.0f * r * other->forward();
    podeAndar = false;
    break;
  }
  if (podeAndar) return;

  Vector3 s = Vec3::Normalized(Vec3::Normalized(heading) + push) * (2 * r);
  const int k = engine::Random::Range(0, 100);
  s = Turned(s, k < kLeftDraws ? -kSideStepTurn : kSideStepTurn);
  const Vector3 step = s * (engine::Time::fixedDeltaTime() * 0.9f);
  a->SetNextPosition(P + step);
  a->SetVelocity(step);
  makeOneRotationStep(-s);
}

// ---- frame: mesh test, coupling, resume ----

void Navigation::Update() {
  if (isKnocked) return;
  if (moving() && podeAndar) {
    try {
      verifyPositionInNavmesh();
      engine::NavMeshAgent* a = agent();
      if (inNavMesh && a && a->hasPath())
        moveGajo();
      else
        stopAndRestart();
    } catch (const std::exception& e) {
      engine::Debug::LogException(e);
      engine::Debug::Log("Erro exception");
    }
    return;
  }
  const WalkerAI* w = parent();
  const GajoCitizen* citizen = w ? w->Owner() : nullptr;
  const BehaviorAI* mind = citizen ? citizen->behavior.get() : nullptr;
  const InteractionHandler* handler = mind ? mind->Interacao() : nullptr;
  if (!handler || handler->isInteracting || !podeAndar) return;
  startWalking();
  const Vector3 toDestination = destinationDirection();
  if (Vec3::Angle(transform()->forward(), toDestination) > kBehind) makeOneRotationStep(toDestination);
}

Vector3 Navigation::destinationDirection() const {
  const engine::NavMeshAgent* a = agent();
  return a ? a->destination() - transform()->position() : Vector3{0, 0, 0};
}

void Navigation::verifyPositionInNavmesh() {
  inNavMesh = engine::NavMesh::SamplePosition(transform()->position(), hitNav, kOnMesh, engine::NavMesh::AllAreas);
  const engine::NavMeshAgent* a = agent();
  if (a && !a->isOnNavMesh() && !a->isOnOffMeshLink()) {
    returnToNavmesh();
    return;
  }
  if (!inNavMesh) fixThoseOutsideNavmesh();
}

// An agent that has lost the mesh (placed too far from it, or the mesh was rebuilt without its
// spot) takes its place again on the nearest mesh point, body and all, and keeps its destination.
// Without any mesh near, the pedestrian stands where it is.
void Navigation::returnToNavmesh() {
  engine::NavMeshAgent* a = agent();
  if (!reportedOffMesh_) {
    reportedOffMesh_ = true;
    engine::Debug::LogWarning("Please define a navmesh! / Place the population anchors on the soil");
  }
  engine::NavMeshHit hit;
  if (!engine::NavMesh::SamplePosition(transform()->position(), hit, kWayBack, engine::NavMesh::AllAreas) ||
      !a->Warp(hit.position)) {
    locomotionMode = LocomotionMode::OUTSIDE_NAVMESH;
    return;
  }
  const Vector3 target = _parent ? _parent->target() : hit.position;
  transform()->SetPosition(hit.position);
  NeighbourhoodIndex::Invalidate();
  a->SetDestination(target);
  hitNav = hit;
  inNavMesh = true;
}

void Navigation::fixThoseOutsideNavmesh() {
  engine::NavMeshAgent* a = agent();
  if (a && engine::NavMesh::FindClosestEdge(a->nextPosition(), hitNav, engine::NavMesh::AllAreas) &&
      Finite(hitNav.position)) {
    transform()->SetPosition(hitNav.position);
    NeighbourhoodIndex::Invalidate();
    if (_parent) a->SetDestination(_parent->target());
    if (indexListaCorrigidos <= 4) listaPontosCorrigidos[static_cast<size_t>(indexListaCorrigidos)] = hitNav.position;
    ++indexListaCorrigidos;
    if (indexListaCorrigidos == 5) {
      bool same = true;
      for (const Vector3& p : listaPontosCorrigidos) same = same && p == listaPontosCorrigidos[0];
      if (same) locomotionMode = LocomotionMode::OUTSIDE_NAVMESH;
    }
  }
  if (indexListaCorrigidos >= 6) indexListaCorrigidos = 0;
}

void Navigation::moveGajo() {
  engine::NavMeshAgent* a = agent();
  Animator* anim = animator();
  const engine::Transform* t = transform();
  const Vector3 P = t->position();
  const Vector3 W = a->nextPosition() - P;
  const Vector2 d{Vec3::Dot(t->right(), W), Vec3::Dot(t->forward(), W)};
  const float dt = engine::Time::deltaTime();
  const float k = engine::Mathf::Clamp01(std::min(1.0f, dt / RACIO_ALTURA_RAIO));
  smoothDeltaPosition += (d - smoothDeltaPosition) * k;
  if (dt > 0.00001f) velocity = smoothDeltaPosition / dt;
  const float speed = glm::length(velocity);
  const bool go = speed > VELOCIDADE_MINIMA && a->remainingDistance() > RAIO;

  if (anim) {
    if (locomotionMode == LocomotionMode::MODE_WALKING) {
      anim->SetBool(kWalk, go);
      if (speed < VELOCIDADE_MINIMA)
        anim->speed = 0.05f;
      else if (speed < VELOCIDADE_MINIMA_VEZES2)
        anim->speed = 0.1f;
      else if (go && speed < RAIO)
        anim->speed = 0.15f;
      else
        anim->speed = 1;
    } else if (locomotionMode == LocomotionMode::MODE_RUNNING) {
      anim->SetBool(kRun, go);
      if (go && speed < RAIO) anim->speed = speed;
    }
    anim->SetFloat(kVelX, velocity.x);
    anim->SetFloat(kVelY, velocity.y);
  }

  // The plan may not run away from the body: more than RAIO ahead, it is pulled back close to it.
  const float scale = t->localScale().x;
  if (moving() && glm::length(smoothDeltaPosition) > RAIO)
    a->SetNextPosition(P + W * kPullBack);
  else if (scale != 1)
    a->SetNextPosition(P + W * scale);

  if (glm::length(smoothDeltaPosition) < radius * 0.5f) {
    stepRight();
    podeAndar = false;
  }
}

void Navigation::stopAndRestart() {
  engine::NavMeshAgent* a = agent();
  const Vector3 target = _parent ? _parent->target() : Vector3{0, 0, 0};
  if (a && target != Vector3{0, 0, 0}) {
    a->SetDestination(target);
    a->SetIsStopped(false);
    stepRight();
    return;
  }
  if (a) a->SetIsStopped(true);
  if (Animator* anim = animator()) anim->CrossFade(restartAnimation, 0.1f, layerIndex);
  const Vector3 toDestination = destinationDirection();
  if (Vec3::Angle(transform()->forward(), toDestination) > kBehind) makeOneRotationStep(toDestination);
}

// ---- after the frame: obstacle probes and heading ----

void Navigation::LateUpdate() {
  if (isKnocked) return;
  Animator* anim = animator();
  engine::NavMeshAgent* a = agent();
  if (!anim || !a) return;
  if (moving() && podeAndar) {
    const Vector3 origin = transform()->position() + Vec3::up;
    const Vector3 v = a->velocity();
    const float reach = 1.25f * a->radius();
    if (Blocked(origin, v, reach, layer)) {
      const Vector3 right = Turned(v, kProbeTurn), left = Turned(v, -kProbeTurn);
      if (!Blocked(origin, right, reach, layer)) {
        a->SetVelocity(right);
      } else if (!Blocked(origin, left, reach, layer)) {
        a->SetVelocity(left);
      } else {
        a->SetIsStopped(true);
        a->SetVelocity({0, 0, 0});
        anim->speed *= 0.9f;
      }
    }
  }
  if (anim->speed > 1) anim->speed = 1;
  const Vector3 v = a->velocity();
  if (anim->speed >= 0.4f && Vec3::Magnitude(v) >= 0.4f) {
    if (podeAndar && locomotionMode != LocomotionMode::MODE_STOPPED &&
        Vec3::Angle(transform()->forward(), v) > kOffHeading)
      makeOneRotationStep(v);
    return;
  }
  if (moving() && podeAndar) {
    if (ContainsParam(*anim, "step_right"))
      stepRight();
    else
      anim->SetTrigger(kNothingToDo);
  }
}

// ---- animation step: root motion ----

void Navigation::OnAnimatorMove() {
  if (isKnocked || locomotionMode == LocomotionMode::MODE_STOPPED) return;
  const Animator* anim = animator();
  if (!anim || !(anim->GetFloat(kWalkingSpeed) > 0)) return;
  const Vector3 root = anim->rootPosition();
  engine::NavMeshHit hit;
  if (!engine::NavMesh::SamplePosition(root, hit, kOnMesh, engine::NavMesh::AllAreas)) return;
  transform()->SetPosition({root.x, hit.position.y, root.z});
  NeighbourhoodIndex::Invalidate();
}

// ---- knocks ----

void Navigation::OnTriggerEnter(engine::Collider* other) {
  if (isKnocked || !other || other->isTrigger() || other->gameObject()->layer == layer) return;
  const engine::Rigidbody* hitter = other->attachedRigidbody();
  if (hitter && !hitter->isKinematic()) knockedBy(*hitter);
}

// The pedestrian's capsule turns solid and its body dynamic, moving off with the vehicle, which
// then pushes it like any loose body.
void Navigation::knockedBy(const engine::Rigidbody& hitter) {
  auto* body = GetComponent<engine::Rigidbody>();
  auto* capsule = GetComponent<engine::CapsuleCollider>();
  if (!body || !capsule) return;
  isKnocked = true;
  capsule->SetIsTrigger(false);
  body->SetIsKinematic(false);
  body->SetVelocity(hitter.velocity() + Vec3::up * kLift);
  StartCoroutine(standUp(), "standUp");
}

engine::Routine Navigation::standUp() {
  co_await engine::WaitForSeconds(kShortestDown);
  auto* body = GetComponent<engine::Rigidbody>();
  for (float down = kShortestDown; body && Vec3::Magnitude(body->velocity()) > kAtRest && down < kLongestDown;
       down += engine::Time::deltaTime())
    co_await engine::NextFrame();
  if (body) body->SetIsKinematic(true);
  if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->SetIsTrigger(true);
  engine::Transform* t = transform();
  const Vector3 facing{t->forward().x, 0, t->forward().z};
  t->SetRotation(engine::Quat::LookRotation(Vec3::SqrMagnitude(facing) > 1e-6f ? facing : Vec3::forward));
  isKnocked = false;
  verifyPositionInNavmesh();
}

}  // namespace crowd
