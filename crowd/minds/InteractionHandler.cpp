/*
 * Opens and closes a citizen's interaction, keeping both parties' link state, clock and animator
 * in step. Starting with another citizen writes both sides, so one party's call is enough;
 * starting with a worker changes the caller and then hands over to the worker. Stopping resets
 * both sides, and the distance check leads there once the partners drift apart. After die() both
 * start() forms return early, because they need the parent.
 */
#include "crowd/minds/InteractionHandler.h"

#include "crowd/minds/CitizenParts.h"
#include "crowd/minds/Global.h"
#include "crowd/minds/InteractionFlags.h"
#include "crowd/population/GajoWorker.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

#include <algorithm>

namespace crowd {

using engine::Animator;

namespace {
const int kInteract = Animator::StringToHash("interact");
const int kFaceToFace = Animator::StringToHash("frente_a_frente");

void InteractionOff(Animator* anim) {
  if (!anim) return;
  anim->SetBool(kInteract, false);
  anim->SetBool(kFaceToFace, false);
}

// A link pauses both clocks for at least this long.
constexpr float kShortestLink = 2;

void StopWalking(const GajoCitizen* g) {
  if (Navigation* nav = NavigationOf(g)) nav->stopMoving();
}

// Clears what describes the current interaction; the counts, the mean duration and the remembered
// partners stay.
void Forget(MemoryOfRelationships& memory) {
  memory.typeOfInteraction = MemoryOfRelationships::TypeRelationship::VOID;
  memory.isCooperativeInteractionC = false;
}
}  // namespace

InteractionHandler::InteractionHandler(GajoCitizen* parent)
    : _parent(parent), walkBackAnimation(Animator::StringToHash("Base Layer.WalkBack")) {
  // Without a walker or navigation the header's default distances stay in force. A RAIO of 0.5
  // gives 0.75 and 1.5.
  const WalkerAI* w = parent ? parent->walker.get() : nullptr;
  if (const Navigation* nav = w ? w->navigation() : nullptr) {
    interactingDistance_min = nav->RAIO * 1.5f;
    interactingDistance_max = nav->RAIO * 3;
  }
}

GajoCitizen* InteractionHandler::interactingPartner() const { return _partner.get(); }

void InteractionHandler::interactingPartner(GajoCitizen* g) { _partner = g; }

void InteractionHandler::start(GajoCitizen* outro, float duracao) {
  GajoCitizen* p = _parent.get();
  InteractionHandler* other = HandlerOf(outro);
  if (!p || !outro || !other) return;
  interactingPartner(outro);
  other->interactingPartner(p);
  // Both partners must be set by now, since the step back measures the distance to _partner and
  // returns when there is none.
  stepAwayYourBreathIsTooStinky();
  for (InteractionHandler* h : {this, other}) {
    MemoryOfRelationships& memory = h->Memoria;
    ++memory.numeroInteracoes;
    memory.duracaoMediaInteracoes += duracao / static_cast<float>(memory.numeroInteracoes);
  }
  for (const GajoCitizen* g : {static_cast<const GajoCitizen*>(p), static_cast<const GajoCitizen*>(outro)}) {
    if (Metabolism* m = g->metabolism.get()) m->connectedness += m->boostConnectednessWithEncounters;
    // A duracao of 0.5 still pauses both clocks for 2 seconds, while 5 is kept as it is.
    if (BehaviorAI* mind = MindOf(g)) mind->dispatcherSpeed = std::max(duracao, kShortestLink);
    if (InteractionHandler* h = HandlerOf(g)) {
      h->interactionState = InteractionState::WANTS_TO_GET_LINK;
      h->isInteracting = true;
    }
    if (Animator* anim = g->anim.get()) anim->SetBool(kInteract, true);
  }
  const BehaviorAI* own = MindOf(p);
  BehaviorAI* theirs = MindOf(outro);
  // Only currentState is written, so outro's next choice starts from that state's transitions.
  if (own && own->myMarkov && theirs->myMarkov) theirs->myMarkov->currentState = own->myMarkov->currentState - 1;
  StopWalking(p);
  StopWalking(outro);
}

void InteractionHandler::start(GajoWorker* outro, float duracao) {
  GajoCitizen* p = _parent.get();
  if (!p || !outro) return;
  if (Animator* anim = p->anim.get()) anim->SetBool(kInteract, true);
  StopWalking(p);
  isInteracting = true;
  // The two-second minimum of a link does not apply here.
  if (BehaviorAI* mind = MindOf(p)) mind->dispatcherSpeed = duracao;
  outro->startInteraction(p);
}

void InteractionHandler::stop() {
  GajoCitizen* p = _parent.get();
  interactionState = InteractionState::NEPIA;
  if (p) InteractionOff(p->anim.get());
  Forget(Memoria);
  isInteracting = false;
  if (Alive(p) && p->behavior) p->behavior->dispatcherSpeed = Global::normalDispatcherInterval;

  // The partner's side is reset directly: calling its stop() would lead back into this one while
  // the two still refer to each other.
  GajoCitizen* q = _partner.get();
  if (Alive(q)) {
    if (BehaviorAI* mind = q->behavior.get()) {
      if (InteractionHandler* other = mind->Interacao()) {
        other->interactionState = InteractionState::NEPIA;
        other->isInteracting = false;
        Forget(other->Memoria);
      }
      mind->dispatcherSpeed = Global::normalDispatcherInterval;
    }
    if (q->walker) InteractionOff(q->anim.get());
  }

  _partner.Reset();
  if (!p || !p->walker) return;
  WalkerAI* w = p->walker.get();
  if (Navigation* nav = w->navigation()) {
    // The destination goes only to an enabled agent, but walking resumes either way.
    if (engine::NavMeshAgent* a = nav->agent(); a && a->isActiveAndEnabled()) a->SetDestination(w->preferedPosition);
    nav->startWalking();
  }
}

void InteractionHandler::breakIfFarAway() {
  const GajoCitizen* p = _parent.get();
  const GajoCitizen* q = _partner.get();
  // A partner at exactly the maximum distance keeps the link.
  if (p && q && engine::Vec3::Distance(p->transform()->position(), q->transform()->position()) > interactingDistance_max)
    stop();
}

void InteractionHandler::stepAwayYourBreathIsTooStinky() {
  GajoCitizen* p = _parent.get();
  const GajoCitizen* q = _partner.get();
  if (!p || !q) return;
  engine::Transform* t = p->transform();
  if (engine::Vec3::Distance(t->position(), q->transform()->position()) >= interactingDistance_min) return;
  Animator* anim = p->anim.get();
  if (anim) anim->CrossFade(walkBackAnimation, 0.001f, anim->GetLayerIndex("Base Layer"));
  const Navigation* nav = p->walker ? p->walker->navigation() : nullptr;
  const float h = nav && nav->agent() ? nav->agent()->height() : 2.0f;
  // Each shift is a hundredth of the agent's height, or of 2 without an agent. For two citizens
  // face to face both shifts point the same way, so a height of 2 moves this one back 0.04.
  t->SetPosition(t->position() - t->forward() * (h / 100) + q->transform()->forward() * (h / 100));
  if (anim) anim->SetBool(kInteract, true);
}

void InteractionHandler::resetInteractionAnimationVariables() {
  const GajoCitizen* p = _parent.get();
  Animator* anim = p ? p->anim.get() : nullptr;
  if (anim && AnyInteractionFlag(*anim)) ClearInteractionFlags(*anim);
}

void InteractionHandler::die() {
  _parent.Reset();
  _partner.Reset();
  Memoria.listOfInteractionPartners.clear();
}

}  // namespace crowd
