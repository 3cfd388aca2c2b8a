/*
 * Runs a worker's cycle of production and trade as a state machine shared by Update and two
 * coroutines. Update watches the distance to the base or the delivery place and, on arrival,
 * changes the state and starts the matching coroutine. The coroutine waits, sets the next state
 * and sends the worker off if it has to walk, which hands control back to Update. init must have
 * finished first, because Update waits for isReady.
 */
#include "crowd/population/GajoWorker.h"

#include "crowd/population/CrowdControllers.h"
#include "crowd/population/Navigation.h"
#include "crowd/population/WalkerAI.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/Text.h"

namespace crowd {

using engine::Vector3;

namespace {
const int kAnimationState = engine::Animator::StringToHash("Animation_State");
const int kNumMercadeiro = engine::Animator::StringToHash("Num_Mercadeiro");
// Closer than this to its base a worker produces; closer to its delivery place it trades.
constexpr float kAtBase = 5.0f, kAtDelivery = 3.0f;
}  // namespace

void GajoWorker::init() {
  initializeGajo();
  Navigation* nav = walker ? walker->navigation() : nullptr;
  if (isWalkingAgent && nav && nav->agent() && nav->agent()->isOnNavMesh() && basePositionTr) {
    walker->target(basePositionTr->position());
    nav->startWalking();
  }

  engine::Animator* a = anim.get();
  animator = a;
  auto controller = LoadCrowdController(kMercadeiroController);
  if (!controller) engine::Debug::LogError("Please do not delete Mercadeiro controller from Resources/Characters folder!");
  if (a && controller) {
    // Clips are set on a wrapper made for this worker, so the loaded controller keeps its own
    // clips. Class 1 fills the slot "state1".
    auto over = std::make_shared<engine::AnimatorOverrideController>(controller);
    over->SetClip(engine::Str("state", classe_animacao), animationProduction);
    if (type == Profession::ProfessionType::Two_States) over->SetClip("state9", animationTransaction);
    a->SetRuntimeAnimatorController(over);
    a->Update(0);
  }

  state = estado::BASE;
  if (a) {
    a->SetInteger(kAnimationState, 1);
    a->SetInteger(kNumMercadeiro, classe_animacao);
  }
  setUpProducer();
  isReady = true;
}

bool GajoWorker::delivers() const { return type == Profession::ProfessionType::Two_States && entregaPositionTr; }

void GajoWorker::Update() {
  if (!isReady) return;
  const Vector3 at = transform()->position();
  if (state == estado::BASE) {
    // Measured to the base itself, not to the spot walkTo drew, so freedomBasePosition has to stay
    // below 5 for each arrival to count.
    if (basePositionTr && engine::Vec3::Distance(basePositionTr->position(), at) < kAtBase) {
      // Set before the coroutine starts: Update has no branch for PRODUCAO, so no second cycle
      // begins while this one waits.
      state = estado::PRODUCAO;
      StartCoroutine(cycleProduction(), "cycleProduction");
    }
  } else if (state == estado::ENTREGA && entregaPositionTr) {
    const Vector3 delivery = entregaPositionTr->position();
    // Renewed each frame, so a delivery place that moves is still followed.
    if (walker) walker->target(delivery);
    if (engine::Vec3::Distance(delivery, at) < kAtDelivery) {
      state = estado::TRANSACIONA;
      StartCoroutine(cycleTransaction(), "cycleTransaction");
    }
  }
}

engine::Routine GajoWorker::cycleProduction() {
  if (engine::Animator* a = animator.get()) {
    a->SetInteger(kAnimationState, 1);
    a->SetInteger(kNumMercadeiro, classe_animacao);
    a->Play(engine::ToText(classe_animacao));
  }
  co_await engine::WaitForSeconds(timeCycleProduction);
  // A two-state worker without a delivery place produces again, as a one-state worker does.
  const bool deliver = delivers();
  // Without a delivery the worker is back in BASE where it stands, and the next Update within
  // range starts another production.
  state = deliver ? estado::ENTREGA : estado::BASE;
  if (engine::Animator* a = animator.get()) a->SetInteger(kAnimationState, deliver ? 2 : 0);
  if (isWalkingAgent && deliver) walkTo(entregaPositionTr->position(), freedomEntregaPosition);
}

engine::Routine GajoWorker::cycleTransaction() {
  if (Navigation* nav = walker ? walker->navigation() : nullptr) nav->stopMoving();
  if (engine::Animator* a = animator.get()) a->Play("Transaction");
  co_await engine::WaitForSeconds(timeCycleTransaction);
  state = estado::BASE;
  if (isWalkingAgent && basePositionTr) walkTo(basePositionTr->position(), freedomBasePosition);
}

// Walks to a spot drawn within freedom of place, on the ground plane.
void GajoWorker::walkTo(const Vector3& place, float freedom) {
  Vector3 spot = place;
  // The disc's y becomes the ground's z: freedom 2 and a draw of (0.5, -0.25) move the spot by 1
  // in x and -0.5 in z.
  if (freedom != 0) {
    const engine::Vector2 offset = engine::Random::insideUnitCircle() * freedom;
    spot += Vector3{offset.x, 0, offset.y};
  }
  if (!walker) return;
  walker->target(spot);
  if (Navigation* nav = walker->navigation()) nav->startWalking();
}

}  // namespace crowd
