#include "crowd/minds/Dispatcher.h"

#include "crowd/minds/BehaviorAI.h"
#include "crowd/minds/InteractionHandler.h"
#include "crowd/population/Gait.h"
#include "crowd/population/GajoCitizen.h"
#include "crowd/population/WalkerAI.h"

namespace crowd {

namespace {
using State = InteractionHandler::InteractionState;

const int kMoodArousal = engine::Animator::StringToHash("value_MoodArousal");
// The clock's first tick comes this long after its start; after a link it rests as long.
constexpr double kFirstTick = 1, kAfterLink = 1;

// The owner's mind when the owner lives, else null.
BehaviorAI* LivingMind(const Dispatcher* self) {
  const GajoCitizen* g = self ? self->_owner.get() : nullptr;
  return g && g->iEstado == GajoState::VIVO ? g->behavior.get() : nullptr;
}
}  // namespace

// The routine is static on a checked reference, since it runs on the citizen and may outlive
// this component.
engine::Routine Dispatcher::init() { return Clock(this); }

engine::Routine Dispatcher::Clock(engine::Ref<Dispatcher> self) {
  self->isDispatcherActive = true;
  co_await engine::WaitForSeconds(kFirstTick);
  for (;;) {
    BehaviorAI* mind = LivingMind(self.get());
    InteractionHandler* link = mind ? mind->Interacao() : nullptr;
    if (!link) co_return;
    switch (link->interactionState) {
      case State::NEPIA:
        self->dispatch();
        // The wait the tick left, read after it (its action set it).
        if ((mind = self->_owner ? self->_owner->behavior.get() : nullptr))
          co_await engine::WaitForSeconds(mind->dispatcherSpeed);
        break;
      case State::WANTS_TO_GET_LINK:
        co_await engine::WaitForSeconds(mind->dispatcherSpeed);
        if ((mind = LivingMind(self.get())) && (link = mind->Interacao())) link->interactionState = State::IN_LINK;
        break;
      case State::IN_LINK: {
        link->interactionState = State::NEPIA;
        GajoCitizen* g = self->_owner.get();
        if (GajoCitizen* partner = link->isInteracting ? link->interactingPartner() : nullptr) partner->stopInteraction();
        g->stopInteraction();
        co_await engine::WaitForSeconds(kAfterLink);
        break;
      }
      default:
        break;
    }
    co_await engine::NextFrame();
  }
}

void Dispatcher::dispatch() {
  BehaviorAI* mind = LivingMind(this);
  if (!mind) return;
  overlaysLocomotionWithEmotion();
  GajoCitizen* g = _owner.get();
  if (g->walker && g->anim && mind->psy) g->anim->SetFloat(kMoodArousal, mind->psy->mood.y);
  mind->processBehavior();
}

void Dispatcher::overlaysLocomotionWithEmotion() {
  GajoCitizen* g = _owner.get();
  BehaviorAI* mind = g ? g->behavior.get() : nullptr;
  if (!mind || !mind->psy) return;
  const engine::Vector3 mood = mind->psy->mood;
  const bool x = mood.x > 0, y = mood.y > 0, z = mood.z > 0;
  if (x == y && y == z) mind->exuberance = mood.y;      // + + + or − − −
  else if (x == z && y != x) mind->relaxation = mood.y;  // + − + or − + −
  if (g->walker)
    if (Gait* gait = g->walker->gait()) gait->adjust(mind->exuberance, mind->relaxation);
}

void Dispatcher::setOwner(GajoCitizen* owner) { _owner = owner; }

void Dispatcher::die() {
  isDispatcherActive = false;
  _owner.Reset();
}

}  // namespace crowd
