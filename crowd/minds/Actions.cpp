/*
 * Turns a choice of the mind into effects: it steers the walker, moves chemicals and energy, links
 * two partners and sets their labels, flags and animations. The small helpers test a part before
 * they touch it, so a citizen without a handler or an animator loses that one effect and the rest
 * goes on. Actions build on each other: walking to no point wanders, wandering walks, and a
 * courtship for real reproduces. The mind's wait is simply overwritten, so the last action to set
 * it decides when the next tick comes.
 */
#include "crowd/minds/Actions.h"

#include "crowd/minds/CitizenParts.h"
#include "crowd/minds/Global.h"
#include "crowd/population/GajoWorker.h"

#include <array>
#include <cmath>

namespace crowd {

using engine::Vector3;
using MyState = InteractionAnimations::MyState;
using Label = Actions::TypeOfActionBeingPerformed;

namespace {
// Below this squared length a point is the zero vector: no point at all.
constexpr float kZeroVector = 1e-10f;
// What a wander returns.
constexpr float kWanderValue = -0.01f;
// A goal point counts as reached within this many navigation radii.
constexpr float kGoalReachedRadii = 15;
// Clock waits set by the actions, in seconds.
constexpr float kAfterMove = 1, kAfterWander = 5, kAfterMeal = 12, kAfterCourtship = 2.5f, kAfterReproduction = 2;
// Links: a fight lasts 10 s and a courtship 5 s, shortened by 2.5 s for a fully relaxed actor; a
// meal's link with a worker lasts 0.05 s.
constexpr float kFight = 10, kCourtship = 5, kRelaxedShorter = 2.5f, kMeal = 0.05f;
// A bite leaves the worker's stock 10 lower; reproduction costs 5 energy.
constexpr float kBite = 10, kReproductionPrice = 5;
// Stocks at or above this take no part in a trade.
constexpr float kTradeCeiling = 1000;
// Trades: the surplus is what lies above a quarter of the hunger threshold.
constexpr float kReserveShare = 4;
// The citizen's chemical i feeds on the worker's chemical kFeedsOn[i].
constexpr std::array<size_t, 3> kFeedsOn = {1, 2, 0};

// Null once die() has dropped the animations; SetAnimation and Play then do nothing.
InteractionAnimations* AnimationsOf(const GajoCitizen* g) {
  const BehaviorAI* mind = MindOf(g);
  return mind && mind->actions ? mind->actions->myanimations.get() : nullptr;
}

// Applies no lower bound, so a price can take the energy below zero.
void Pay(const GajoCitizen* g, float price) {
  if (Metabolism* m = MetabolismOf(g)) m->energy -= price;
}
void NextTickIn(const GajoCitizen* g, float seconds) {
  if (BehaviorAI* mind = MindOf(g)) mind->dispatcherSpeed = seconds;
}
void SetInteracting(const GajoCitizen* g, bool value) {
  if (InteractionHandler* h = HandlerOf(g)) h->isInteracting = value;
}
void SetCooperative(const GajoCitizen* g, bool value) {
  if (InteractionHandler* h = HandlerOf(g)) h->Memoria.isCooperativeInteractionC = value;
}
void SetAnimation(const GajoCitizen* g, MyState state) {
  if (InteractionAnimations* a = AnimationsOf(g)) a->interactionState = state;
}
void Play(const GajoCitizen* g) {
  if (InteractionAnimations* a = AnimationsOf(g)) a->anima();
}
void EnableController(const GajoCitizen* g) {
  if (engine::Animator* anim = g ? g->anim.get() : nullptr) anim->SetEnabled(true);
}
// The walker's target becomes where the citizen stands.
void StayHere(const GajoCitizen* g) {
  if (g && g->walker) g->walker->target(g->transform()->position());
}
// Without a mind the relaxation counts as 0, which leaves a link at its full length.
float Relaxation(const GajoCitizen* g) {
  const BehaviorAI* mind = MindOf(g);
  return mind ? mind->relaxation : 0;
}
// Unlike Actions::label, this leaves Global::whatAmIDoing as it is, even when g is the tracked
// citizen.
void Tag(GajoCitizen* g, Label what) {
  if (g) g->whatAmIDoing = what;
}
}  // namespace

Actions::Actions(GajoCitizen* owner) : _owner(owner), myanimations(std::make_unique<InteractionAnimations>(owner)) {}

GajoCitizen* Actions::owner() const { return _owner.get(); }

void Actions::label(TypeOfActionBeingPerformed what, bool shownWhenTracked) const {
  GajoCitizen* g = owner();
  if (!g) return;
  g->whatAmIDoing = what;
  if (shownWhenTracked && g->id == Global::whoIsBeingTracked) Global::whatAmIDoing = what;
}

float Actions::move(const Vector3& posicaoObjecto) {
  makeMovement(posicaoObjecto);
  return 0;
}

float Actions::move(const GajoCitizen* posicaoObjecto) {
  if (posicaoObjecto) makeMovement(posicaoObjecto->transform()->position());
  return 0;
}

float Actions::makeMovement(const Vector3& p) { return walkTo(p, true); }

// Walks to p. Given by a caller, the zero vector means no point, and the citizen wanders instead;
// a goal point of the wander is a place even at the origin, so the two never call each other.
float Actions::walkTo(const Vector3& p, bool zeroIsNoPoint) {
  label(Label::MOVE, true);
  if (zeroIsNoPoint && engine::Vec3::SqrMagnitude(p) < kZeroVector) {
    wander();
    return 0;
  }
  GajoCitizen* g = owner();
  if (!g || !g->walker) return 0;
  g->walker->target(p);
  Pay(g, g->priceMovement);
  if (Navigation* nav = NavigationOf(g)) {
    const BehaviorAI* mind = MindOf(g);
    const Vector3 mood = mind && mind->psy ? mind->psy->mood : Vector3{0, 0, 0};
    if (mood.x < -0.5f && mood.y > 0.5f && mood.z < -0.5f)
      nav->startRunning();
    else
      nav->startWalking();
  }
  NextTickIn(g, kAfterMove);
  return 0;
}

float Actions::wander() {
  label(Label::WANDER, true);
  GajoCitizen* g = owner();
  WalkerAI* walker = g ? g->walker.get() : nullptr;
  // Without a walker nothing is paid and the clock keeps its wait.
  if (!walker) return kWanderValue;
  Navigation* nav = walker->navigation();
  if (walker->goalPoints.empty()) {
    StayHere(g);  // nowhere to wander to
  } else {
    // With a radius of 0.5 the goal counts as reached within 7.5. Without navigation the radius is
    // 0, no distance lies below it, and the goal point stays the same.
    const float raio = nav ? nav->RAIO : 0;
    if (engine::Vec3::Distance(g->transform()->position(), walker->preferedPosition) < raio * kGoalReachedRadii)
      walker->getNextGoalPoint();
    walker->target(walker->preferedPosition);
    // This walk labels the citizen MOVE, pays priceMovement once, may start it running and sets a
    // wait of 1 s. The lines after the branch must follow it: they bring the pace back to walking,
    // pay the second time and stretch the wait to 5 s.
    walkTo(walker->preferedPosition, false);
  }
  if (nav) nav->startWalking();
  Pay(g, g->priceMovement);
  NextTickIn(g, kAfterWander);
  return kWanderValue;
}

float Actions::ataca(GajoCitizen* prey) {
  label(Label::ATACA, true);
  GajoCitizen* g = owner();
  if (g && g->walker && prey) g->walker->target(prey->transform()->position());
  float result = 0;
  if (Alive(prey) && Alive(g)) {
    // A prey without an animator is not traded with: the result stays 0, though both animations
    // are played and the attack is still paid for.
    if (prey->anim) {
      SetInteracting(g, true);
      SetInteracting(prey, true);
      Tag(prey, Label::ATACA_COOPERA);
      result = negoceia(prey, true);
      // The trade gives 1 - 1 / gain, so a gain of 1 yields 0 and counts as lost. Gains are whole
      // numbers, so winning takes at least 2 units.
      const bool won = result > 0;
      SetAnimation(g, won ? MyState::ATACK_YESinitiative_WIN : MyState::ATACK_YESinitiative_LOSE);
      SetAnimation(prey, won ? MyState::ATACK_NOinitiative_WIN : MyState::ATACK_NOinitiative_LOSE);
      Tag(g, won ? Label::ATACA_COOPERA : Label::ATACA_NAOCOOPERA);
      if (won) {
        EnableController(g);
        StayHere(g);
      }
      SetCooperative(g, won);
      SetCooperative(prey, won);
      // With a relaxation of 0.4 the link lasts 10 - 2.5 * 0.4 = 9 s.
      g->startInteraction(prey, kFight - kRelaxedShorter * Relaxation(g));
    }
    Play(g);
    Play(prey);
  }
  // Paid for a failed attack too, even when there was no living prey.
  if (g) Pay(g, g->priceAttack);
  return result;
}

// Example with both reserves at 10: the actor holds {50, 5, 8}, the prey {3, 25.5, 8}. The actor
// offers 40 of chemical 0 and the prey answers with 15.5 of chemical 1, so 15 units change hands
// each way. For real that leaves {35, 20, 8} and {18, 10.5, 8}; the result is 1 - 1 / 15, about
// 0.93.
float Actions::negoceia(GajoCitizen* prey, bool isTradingForReal) {
  GajoCitizen* g = owner();
  Metabolism* a = MetabolismOf(g);
  Metabolism* b = MetabolismOf(prey);
  if (!prey || !a || !b) return 0;
  auto& cA = a->chemicals;
  auto& cB = b->chemicals;
  const float reserveA = a->gajoFomeEnergyThereshold / kReserveShare;
  const float reserveB = b->gajoFomeEnergyThereshold / kReserveShare;

  // Slots without an offer stay all zero. Their index_J is 0, not -1, so the matching below passes
  // them by, and in the exchange they move and gain nothing.
  std::array<PotencialNegocio, 3> slots{};
  size_t offers = 0;
  for (size_t i = 0; i < 3; ++i)
    if (cA[i] != -1 && cB[i] < kTradeCeiling && cA[i] > reserveA && cB[i] != -1)
      slots[offers++] = {static_cast<float>(i), cA[i] - reserveA, -1, 0};
  for (size_t k = 0; k < 3; ++k) {
    // A stock of -1 marks a chemical the citizen does not have, so neither side trades in it.
    if (cA[k] == -1 || cA[k] >= kTradeCeiling || cB[k] == -1 || cB[k] <= reserveB) continue;
    for (PotencialNegocio& s : slots)
      if (s.index_J == -1) s = {s.index_I, s.quantidade_I, static_cast<float>(k), cB[k] - reserveB};
  }

  float gain = 0;
  for (const PotencialNegocio& s : slots) {
    // Offers fill the slots from the front and one surplus of the prey answers all of them, so the
    // first unmatched offer means that nothing was matched.
    if (s.index_I == -1 || s.index_J == -1) break;
    const float q = std::trunc(std::min(s.quantidade_I, s.quantidade_J));
    if (isTradingForReal) {
      const auto I = static_cast<size_t>(s.index_I), J = static_cast<size_t>(s.index_J);
      cA[J] += q;
      cB[I] += q;
      cA[I] -= q;
      cB[J] -= q;
    }
    gain += q;
  }
  // An evaluation writes the gain to both memories as well, though it moves no stock.
  if (InteractionHandler* h = HandlerOf(g)) h->Memoria.ganhoTradingOrSocializing = gain;
  if (InteractionHandler* h = HandlerOf(prey)) h->Memoria.ganhoTradingOrSocializing = gain;
  return gain >= 1 ? 1 - 1 / gain : 0;
}

float Actions::ataca(GajoWorker* produtor) {
  label(Label::COME_PRODUTOR, true);
  return produtor ? comeProdutor(produtor) : 0;
}

float Actions::comeProdutor(GajoWorker* produtor) {
  GajoCitizen* g = owner();
  Metabolism* m = MetabolismOf(g);
  if (!g || !produtor) return 0;
  // Plays the state the caller has set; no interactionState is chosen here.
  Play(g);
  produtor->startInteraction(g);
  g->startInteraction(produtor, kMeal);

  float before = 0, eaten = 0, lastBite = 0;
  if (m) {
    std::array<float, 3>& stock = produtor->chemicals();
    for (size_t i = 0; i < 3; ++i) {
      if (m->chemicals[i] == -1) continue;
      // Summed before the bite is added, so that the gain below compares with the stocks before
      // the meal.
      before += m->chemicals[i];
      float& s = stock[kFeedsOn[i]];
      // The bite is taken from the old stock, so it must be worked out before the stock is
      // lowered. A stock of 35 gives a bite of 25 and falls to 25; a stock of 8 is eaten whole and
      // falls to 0.
      lastBite = s > kBite ? s - kBite : s;
      s = s > kBite ? s - kBite : 0;
      m->chemicals[i] += lastBite;
      eaten += lastBite;
    }
  }
  NextTickIn(g, kAfterMeal);
  EnableController(g);
  // The 0.01 stands in for an empty citizen's stocks, so that there is no division by zero.
  if (InteractionHandler* h = HandlerOf(g)) h->Memoria.ganhoTradingOrSocializing = lastBite / (before > 0 ? before : 0.01f);
  return eaten;
}

float Actions::attemptMate(GajoCitizen* closestMate, bool isSocializingForReal) {
  label(Label::ATTEMPT_MATE, false);
  GajoCitizen* g = owner();
  float result = 0;
  if (Alive(closestMate) && Alive(g)) {
    Tag(closestMate, Label::ATTEMPT_MATE);
    const Metabolism* mate = MetabolismOf(closestMate);
    // Only the mate's need counts, not the suitor's: with a threshold of 30 it is receptive below
    // 60. A mate without a metabolism never is.
    const bool receptive = mate && mate->connectedness < mate->connectednessLevelForSuccessThreshold * 2;
    SetAnimation(g, receptive ? MyState::MATE_YESinitiative_WIN : MyState::MATE_YESinitiative_LOSE);
    if (closestMate->anim)
      SetAnimation(closestMate, receptive ? MyState::MATE_NOinitiative_WIN : MyState::MATE_NOinitiative_LOSE);
    const Label outcome = receptive ? Label::ATTEMPT_MATE_COOPERA : Label::ATTEMPT_MATE_NAOCOOPERA;
    Tag(g, outcome);
    Tag(closestMate, outcome);
    SetCooperative(g, receptive);
    SetCooperative(closestMate, receptive);
    if (receptive) {
      g->startInteraction(closestMate, kCourtship - kRelaxedShorter * Relaxation(g));
      SetInteracting(g, true);
      SetInteracting(closestMate, true);
      // Lasts for an evaluation only; for real, reproduz() below shortens the wait to 2 s and
      // relabels the suitor REPRODUZ.
      NextTickIn(g, kAfterCourtship);
      if (isSocializingForReal) {
        reproduz();
        for (Metabolism* pm : {MetabolismOf(g), MetabolismOf(closestMate)})
          if (pm) pm->connectedness += pm->boostConnectednessWithEncounters;
      }
      result = 1;
    } else {
      SetInteracting(g, false);
      SetInteracting(closestMate, false);
    }
    StayHere(g);
    EnableController(g);
  }
  // The courtship may have changed the mate's connectedness and cooperation outside its own tick,
  // so its snapshot is brought up to date here.
  if (BehaviorAI* mind = MindOf(closestMate)) mind->registaMemoria();
  return result;
}

float Actions::reproduz() {
  label(Label::REPRODUZ, true);
  GajoCitizen* g = owner();
  Pay(g, kReproductionPrice);
  NextTickIn(g, kAfterReproduction);
  EnableController(g);
  return 0;
}

void Actions::die() {
  // From here on owner() is null, and walking and wandering have no effect.
  _owner.Reset();
  myanimations.reset();
}

}  // namespace crowd
