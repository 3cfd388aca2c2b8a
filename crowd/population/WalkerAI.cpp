/*
 * Ties a pedestrian's navigation, gait and animator together and keeps the goal points it walks
 * between. myawake makes the links that the accessors and target() read; initializeGoalPoints
 * reads CitizenFactory's static anchors, so those must be filled before it runs. getNextGoalPoint
 * then steps through the points in order, and die cuts the links.
 */
#include "crowd/population/WalkerAI.h"

#include "crowd/population/CitizenFactory.h"
#include "crowd/population/Gait.h"
#include "crowd/population/GajoCitizen.h"
#include "crowd/population/GetOrAddComponent.h"
#include "crowd/population/Navigation.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Text.h"

namespace crowd {

GajoCitizen* WalkerAI::Owner() const { return _owner.get(); }

void WalkerAI::Owner(GajoCitizen* g) { _owner = g; }

Navigation* WalkerAI::navigation() const { return _navigation.get(); }

Gait* WalkerAI::gait() const { return _gait.get(); }

void WalkerAI::init(GajoCitizen* g) { _owner = g; }

void WalkerAI::myawake() {
  Navigation* nav = GetOrAddComponent<Navigation>(*this);
  _navigation = nav;
  nav->parent(this);
  nav->init();
  // Unlike the Navigation, which is reused when present, a Gait is added on every call.
  Gait* g = gameObject()->AddComponent<Gait>();
  _gait = g;
  g->_parent = this;
  _animator = GetComponent<engine::Animator>();
}

void WalkerAI::initializeGoalPoints() {
  const auto& anchors = CitizenFactory::anchors_Production;
  for (const engine::Ref<engine::GameObject>& anchor : anchors)
    if (anchor) goalPoints.push_back(anchor->transform()->position());
  if (anchors.empty()) return;
  const int count = static_cast<int>(anchors.size());
  const int i1 = engine::Random::Range(0, count);
  const int i2 = engine::Random::Range(0, count);
  currentGoalPoint = i1;
  // Null anchors add no goal point, so the list can be shorter than the anchors: with four
  // anchors, one null, i1 = 3 finds no point and preferedPosition stays unchanged.
  if (i1 < static_cast<int>(goalPoints.size())) preferedPosition = goalPoints[static_cast<size_t>(i1)];
  if (const engine::GameObject* cemetery = anchors[static_cast<size_t>(i2)].get())
    cemiterio = cemetery->transform()->position();
  else
    engine::Debug::Log("WalkerAI - initialize Goal Points - Cemitery is null");
}

void WalkerAI::getNextGoalPoint() {
  if (goalPoints.empty()) {
    const GajoCitizen* owner = Owner();
    engine::Debug::Log(engine::Str("Nao tem goal points!!! ", owner ? owner->getId() : -1, " ",
                                   owner ? GajoStateName(owner->iEstado) : "none"));
    return;
  }
  // With three points, index 2 goes to 0; an index already past the end also returns to 0.
  currentGoalPoint = currentGoalPoint + 1 >= static_cast<int>(goalPoints.size()) ? 0 : currentGoalPoint + 1;
  preferedPosition = goalPoints[static_cast<size_t>(currentGoalPoint)];
}

engine::Vector3 WalkerAI::target() const {
  const Navigation* nav = navigation();
  // Without a linked Navigation the agent is looked up on the object itself.
  const engine::NavMeshAgent* a = nav ? nav->agent() : GetComponent<engine::NavMeshAgent>();
  return a ? a->destination() : transform()->position();
}

void WalkerAI::target(const engine::Vector3& value) {
  const Navigation* nav = navigation();
  engine::NavMeshAgent* a = nav ? nav->agent() : GetComponent<engine::NavMeshAgent>();
  if (a && a->isActiveAndEnabled()) a->SetDestination(value);
}

void WalkerAI::die() {
  if (Navigation* nav = navigation()) {
    nav->die();
    Destroy(nav);
  }
  if (Gait* g = gait()) {
    g->die();
    Destroy(g);
  }
  // With the links empty, a second die() finds nothing to destroy.
  _navigation.Reset();
  _gait.Reset();
  _animator.Reset();
  _owner.Reset();
}

}  // namespace crowd
