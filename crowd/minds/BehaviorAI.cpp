/*
 * Runs a citizen's mind from birth to death. init() builds its parts and starts a clock as a
 * coroutine on the owner; processBehavior() is one tick, which goes from metabolism through scan,
 * sensors, choice and action to reward, learning and mood. The stages hand their results on
 * through members such as the closest partners, their distances, actionPerformed and reward, so
 * their order matters. Every tick ends by copying the citizen's state into the snapshot, which
 * keeps its last values for parts that are gone. die() takes the parts down, which is why methods
 * test them before use.
 */
#include "crowd/minds/BehaviorAI.h"

#include "crowd/minds/CitizenParts.h"
#include "crowd/minds/Dispatcher.h"
#include "crowd/minds/Global.h"
#include "crowd/minds/Metabolism.h"
#include "crowd/minds/NeighbourhoodScan.h"
#include "crowd/population/GajoCitizen.h"
#include "crowd/population/GajoWorker.h"
#include "crowd/population/WalkerAI.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"

#include <algorithm>

namespace crowd {

namespace {
using Type = MemoryOfRelationships::TypeRelationship;
using MyState = InteractionAnimations::MyState;

// An objective distance meaning "no objective".
constexpr float kNoObjective = 100;
// A wanderer this close to its goal point rests there.
constexpr float kAtGoal = 0.01f;
// Rewards at or above kRewardCeiling are learnt as kRewardCapped; the chain learns reward / kLearningScale.
constexpr float kRewardCeiling = 10, kRewardCapped = 9, kLearningScale = 10;
// Emotion takes this share of motivation and urgency, the rest from the mood; the mood takes
// kMoodShare of the emotion on every update.
constexpr float kAppraisalShare = 0.55f, kMoodShare = 0.05f;

// The snapshot's label of a living citizen's state a (empty when a has none).
const char* ActionLabel(int a, bool cooperative, bool won) {
  switch (a) {
    case 0: return "Still";
    case 1:
    case 2:
    case 12: return "Move";
    case 3: return "Wander";
    case 4: return "Attempt_Social_Start";
    case 5: return "Attempt_Social_Conhecido";
    case 6: return "Attempt_Social_Desconhecido";
    // States 7 and 11 are the ones whose label tells the outcome: without cooperation NCoop,
    // otherwise Win or Lose by the gain in memory.
    case 7: return !cooperative ? "Attempt_Social_NCoop" : won ? "Attempt_Social_Coop_Win" : "Attempt_Social_Coop_Lose";
    case 8: return "Trade_Begin";
    case 9: return "Trade_Conhecido";
    case 10: return "Trade_Desconhecido";
    case 11: return !cooperative ? "Trade_NCoop" : won ? "Trade_Coop_Win" : "Trade_Coop_Lose";
    // The caller then leaves the snapshot's former action in place.
    default: return nullptr;
  }
}

bool Remembered(const MemoryOfRelationships& memory, int id) {
  return std::any_of(memory.listOfInteractionPartners.begin(), memory.listOfInteractionPartners.end(),
                     [id](const IndividualRelatioship& r) { return r.id == id; });
}
}  // namespace

GajoCitizen* BehaviorAI::owner() const { return _owner.get(); }

void BehaviorAI::init(GajoCitizen* owner) {
  _owner = owner;
  actions = std::make_unique<Actions>(owner);
  _interacaoHandler = std::make_unique<InteractionHandler>(owner);
  myMarkov = std::make_unique<MarkovGajo>(this);
  psy = std::make_unique<Psychology>();
  // The personality comes from the genome, so the DNA component must be on the object before
  // init() runs; without it the error is logged and psy keeps its default.
  if (const DNA* genome = GetComponent<DNA>())
    psy->personality = genome->getPersonality();
  else
    engine::Debug::LogError(engine::Str("BehaviorAI: no DNA component on ", gameObject()->name));
  rewards = std::make_unique<Rewards>(this);
  // Without an owner the parts exist but no clock is started, as the coroutine runs on the owner.
  if (!owner) return;
  Dispatcher* clock = owner->gameObject()->AddComponent<Dispatcher>();
  clock->setOwner(owner);
  dispatcher = clock;
  // Set before the coroutine starts, so that the clock finds a living citizen on an active object
  // from its first step.
  owner->iEstado = GajoState::VIVO;
  owner->gameObject()->SetActive(true);
  dispatcherRoutine = owner->StartCoroutine(clock->init(), "Dispatcher");
}

void BehaviorAI::restart() {
  GajoCitizen* g = owner();
  // The old clock is stopped first; otherwise two coroutines would drive the same mind. The
  // partners are forgotten, while the Markov chain and the mood are left as they are.
  if (g) g->StopCoroutine(dispatcherRoutine);
  if (_interacaoHandler) _interacaoHandler->Memoria.listOfInteractionPartners.clear();
  if (g && dispatcher) dispatcherRoutine = g->StartCoroutine(dispatcher->init(), "Dispatcher");
}

// ---- the tick ----

void BehaviorAI::processBehavior() {
  GajoCitizen* g = owner();
  if (Alive(g) && myMarkov && rewards && _interacaoHandler) {
    if (Metabolism* m = g->metabolism.get()) {
      m->performMetabolicFunctions();
      levelOfResources = m->chemicals[0] + m->chemicals[1] + m->chemicals[2];
    }
    // accessesSituation() compares the distances that this scan stores, so it has to come second.
    scanNeighbourhood();
    accessesSituation();
    actionPerformed = myMarkov->processMarkovChoice();
    // performAction() works on its own copy: when it falls back to wandering, the rewards and the
    // snapshot still see the state that was chosen.
    performAction(actionPerformed);
    reward = rewards->calculatesAppraisal();
    rewards->determinesBonusReward(actionPerformed, reward);
    lastActionPerformed = actionPerformed;
    // A reward of 12 becomes 9 and teaches the chain 0.9, while 9.5 passes unchanged and teaches
    // 0.95, so the learnt value stays below 1.
    if (reward >= kRewardCeiling) reward = kRewardCapped;
    myMarkov->updatesChain(reward / kLearningScale);
    emotionalUpdate();
  }
  // Runs for a citizen that is no longer alive too. It must come before the gain is cleared,
  // because the Win or Lose in the snapshot's label is read from that gain.
  registaMemoria();
  if (Alive(g) && _interacaoHandler) _interacaoHandler->Memoria.ganhoTradingOrSocializing = 0;
}

void BehaviorAI::scanNeighbourhood() {
  GajoCitizen* g = owner();
  if (!Alive(g)) return;
  const NeighbourhoodScan scan = ScanNeighbourhood(*g);
  closestPrey = scan.prey;
  closestMate = scan.mate;
  closestProdutor = scan.produtor;
  distanceToClosestPrey = scan.distanceToPrey;
  distanceToClosestMate = scan.distanceToMate;
  distanceToClosestProdutor = scan.distanceToProdutor;
  // The neighbour counts are kept on the citizen itself, not in the mind.
  g->bNumNeighbours = scan.numNeighbours;
  g->bInteractingNeighbours = scan.interactingNeighbours;
}

void BehaviorAI::accessesSituation() {
  const GajoCitizen* g = owner();
  if (!Alive(g) || !_interacaoHandler) return;
  // Sensors start from false on every tick, as the code below mostly just raises them.
  bFome = bHeat = bPertoProdutor = bProdutorExists = bPertoPrey = bPreyExists = bPertoMate = bMateExists = false;
  bConhecido = bDesconhecido = bInteract = bNInteract = false;
  if (const Metabolism* m = g->metabolism.get()) {
    bFome = m->energy < m->gajoFomeEnergyThereshold;
    bHeat = m->connectedness < m->connectednessLevelForSuccessThreshold;
  }
  const float near = _interacaoHandler->interactingDistance_max;
  const MemoryOfRelationships& memory = _interacaoHandler->Memoria;

  if (Global::hasProdutores && closestProdutor) {
    bProdutorExists = true;
    // A near producer counts as known, but only until a near prey or mate below decides bConhecido
    // anew: with an unknown prey beside it, bConhecido ends false and bDesconhecido true.
    if (distanceToClosestProdutor < near) bPertoProdutor = bConhecido = bNInteract = true;
  }
  // A near partner is known when the memory holds it, unknown otherwise; the mate speaks last.
  auto partner = [&](const GajoCitizen* found, float distance, float within, bool& perto, bool& exists) {
    exists = found != nullptr;
    perto = found && distance < within;
    // A partner out of reach leaves the known and unknown flags as the ones before it set them.
    if (!perto) return;
    bConhecido = Remembered(memory, found->id);
    bDesconhecido = !bConhecido;
  };
  partner(closestPrey.get(), distanceToClosestPrey, near, bPertoPrey, bPreyExists);
  // A mate is near within the citizen's reproductiveDistance, while producer and prey are measured
  // by the interaction distance.
  partner(closestMate.get(), distanceToClosestMate, g->reproductiveDistance, bPertoMate, bMateExists);

  // This is the state from before this tick's choice, which is made after the sensors are read.
  const int state = myMarkov ? myMarkov->currentState : 0;
  bInteract = state == 5 || state == 6 || state == 9 || state == 10;
  // The two flags are not opposites: next to a producer bNInteract is already true, so both hold
  // in states 5, 6, 9 and 10.
  if (!bInteract) bNInteract = true;
}

// What each Markov state does:
//  0 rest: no objective, no partner, no interaction kind.
//  1 walk to the mate;  2 walk to the producer when it is nearer than the prey, else to the prey.
//  3 (and 12) wander along the goal points.
//  4 wants a mate, 8 wants to attack: the objective distance only.
//  5, 6 court a remembered or an unknown mate (an evaluation; it links when the mate is receptive).
//  7 mate for real;  9, 10 trade with a remembered or an unknown prey (an evaluation).
// 11 eat from the producer when it is nearer than the prey, else attack the prey.
void BehaviorAI::performAction(int a) {
  GajoCitizen* g = owner();
  InteractionAnimations* looks = actions ? actions->myanimations.get() : nullptr;
  // States that show no look of their own are left at rest rather than in the last tick's pose.
  if (looks) looks->interactionState = MyState::REPOUSO;

  // Same-partner limit: states 7, 10 and 11 share one count of consecutive engagements.
  auto engagement = [this, &a](const GajoCitizen* partner) {
    if (!partner) return;
    if (partner->id == previousPartnerID) {
      // The first engagement with a partner leaves the count at 0, the second makes it 1, and the
      // third makes it 2 and turns into wandering. It stays so until another partner is engaged,
      // since other states do not reset the count.
      if (++qtInteractionsWithThisPartner > 1) a = 3;
    } else {
      qtInteractionsWithThisPartner = 0;
      previousPartnerID = partner->id;
    }
  };
  if (a == 7) engagement(closestMate.get());
  // State 11 counts the prey even when the citizen goes on to eat from the producer.
  if (a == 10 || a == 11) engagement(closestPrey.get());

  if (!Alive(g) || !actions || !_interacaoHandler) return;
  valueRet = 0;
  // State 12 is out of range here and so becomes the wander, 3.
  if (a < 0 || a > 11) a = 3;

  InteractionHandler& handler = *_interacaoHandler;
  MemoryOfRelationships& memory = handler.Memoria;
  GajoCitizen* mate = closestMate.get();
  GajoCitizen* prey = closestPrey.get();
  GajoWorker* produtor = closestProdutor.get();
  // At equal distances the prey is preferred.
  const bool produtorNearer = Global::hasProdutores && produtor && distanceToClosestProdutor < distanceToClosestPrey;
  const std::string_view state = GajoStateName(g->iEstado);

  auto finishIfFar = [this] { seEstaEmInteracaoFinalizaPoruqeEstaLonge(); };
  auto release = [&memory] { memory.setInteractionPartner(-1, -1, Type::VOID); };
  auto show = [looks](MyState s) {
    if (!looks) return;
    looks->interactionState = s;
    looks->anima();
  };
  auto resetCounters = [&memory] { memory.totalInteracoesComEsteGajo = memory.totalCooperativeActionComEsteGajo = 0; };
  auto missing = [&state](const char* message) { engine::Debug::LogError(engine::Str(message, state)); };
  // A state whose partner the scan did not find: the error, and a link left behind ends if far.
  auto without = [&](const char* message) {
    missing(message);
    finishIfFar();
  };
  // An interaction state carried out with its partner: its look, no distance left, interacting.
  auto engaged = [&](MyState look) {
    show(look);
    distanciaObjectivo = 0;
    handler.isInteracting = true;
  };

  switch (a) {
    case 0:
      // Has to run before isInteracting is cleared: the check returns at once for a citizen that
      // is not interacting, and the distant link would not be stopped.
      finishIfFar();
      show(MyState::REPOUSO);
      distanciaObjectivo = kNoObjective;
      handler.isInteracting = false;
      handler.interactingPartner(nullptr);
      memory.isCooperativeInteractionC = false;
      memory.typeOfInteraction = Type::VOID;
      resetCounters();
      break;
    case 1:
      finishIfFar();
      if (mate) {
        // The target is the place where the mate stands now, so a mate that walks on is followed
        // only when a later tick chooses this state again.
        actions->move(mate);
        valueRet = 0;
      } else {
        engine::Debug::LogError(engine::Str("Move MATE mas sem closestMate ", state, "please increase the size of the population?"));
      }
      release();
      distanciaObjectivo = distanceToClosestMate;
      handler.isInteracting = false;
      resetCounters();
      break;
    case 2:
      finishIfFar();
      if (produtorNearer) {
        actions->makeMovement(produtor->transform()->position());
        distanciaObjectivo = distanceToClosestProdutor;
      } else {
        if (prey) actions->move(prey);
        else missing("MovePrey mas sem closestMate ");
        distanciaObjectivo = distanceToClosestPrey;
      }
      valueRet = 0;
      release();
      handler.isInteracting = false;
      resetCounters();
      break;
    case 3: {
      WalkerAI* walker = g->walker.get();
      if (walker) walker->target(walker->preferedPosition);
      handler.isInteracting = false;
      if (walker && engine::Vec3::Distance(g->transform()->position(), walker->target()) < kAtGoal) {
        show(MyState::REPOUSO);
        distanciaObjectivo = kNoObjective;
      }
      finishIfFar();
      valueRet = actions->wander();
      // wander() may have moved on to the next goal point, so the target is read again here.
      if (walker) actions->makeMovement(walker->target());
      release();
      distanciaObjectivo = kNoObjective;
      handler.isInteracting = false;
      resetCounters();
      break;
    }
    case 4:
      distanciaObjectivo = distanceToClosestMate;
      handler.isInteracting = false;
      if (!mate) without("~FOUND MATE mas sem closestMate ");
      break;
    case 5:
    case 6:
      if (!mate) {
        without(a == 5 ? "CONHECIDO mas sem closestMate " : "DESCONHECIDO mas sem closestMate ");
        break;
      }
      handler.interactingPartner(mate);
      // The result is not kept, so valueRet is still 0 when the mate is registered. Being an
      // evaluation, it brings no reproduction and no connectedness, but labels, flags and the link
      // are set as for a real courtship.
      actions->attemptMate(mate, false);
      memory.setInteractionPartner(mate->id, valueRet, Type::SOCIAL);
      // Sets isInteracting for an unreceptive mate as well, for whom attemptMate() had just
      // cleared it.
      engaged(a == 5 ? MyState::CONHECIDO : MyState::DESCONHECIDO);
      break;
    case 7:
      // Unlike in states 4 to 6, a missing mate is passed over without an error.
      if (!mate) break;
      // Registered with the courtship's outcome, so that a mating that went well keeps the mate's
      // genome for the next generation.
      valueRet = actions->attemptMate(mate, true);
      memory.setInteractionPartner(mate->id, valueRet, Type::SOCIAL);
      engaged(MyState::ATTEMPTMATE);
      break;
    case 8:
      distanciaObjectivo = Global::hasProdutores ? std::min(distanceToClosestProdutor, distanceToClosestPrey)
                                                 : distanceToClosestPrey;
      handler.isInteracting = false;
      break;
    case 9:
    case 10:
      if (!prey) {
        without(a == 9 ? "Conhecido Prey Prey mas sem closestPrey" : "DesConhecido Prey mas sem closestPrey");
        break;
      }
      handler.interactingPartner(prey);
      // Moves no chemicals; what remains of it is the gain written to both memories, which the end
      // of the tick clears for this citizen.
      actions->negoceia(prey, false);
      // An unknown prey is not registered, so state 10 does not by itself turn it into a
      // remembered one.
      if (a == 9) memory.setInteractionPartner(prey->id, valueRet, Type::TRADE);
      engaged(a == 9 ? MyState::PREYCONHECIDA : MyState::PREYDESCONHECIDA);
      break;
    case 11:
      if (prey) {
        handler.interactingPartner(prey);
        // Registered before the attack, so the value passed is still the 0 set above, and the prey
        // is registered even if the meal comes from the producer.
        memory.setInteractionPartner(prey->id, valueRet, Type::TRADE);
      } else {
        show(MyState::REPOUSO);
        distanciaObjectivo = kNoObjective;
      }
      if (produtorNearer) {
        if (looks) looks->interactionState = MyState::ATACAPRODUTOR;  // the meal plays it
        valueRet = actions->ataca(produtor);
        engaged(MyState::ATACAPRODUTOR);
      } else if (prey) {
        valueRet = actions->ataca(prey);
        engaged(MyState::ATACA);
      }
      break;
  }
}

void BehaviorAI::emotionalUpdate() {
  if (!Alive(owner()) || !psy || !rewards) return;
  // With _mot at 0.8 and mood.x at 0.2, x is 0.8 * 0.55 + 0.2 * 0.45 = 0.53. The mood then moves a
  // twentieth of the way towards it: 0.2 * 0.95 + 0.53 * 0.05 = 0.2165.
  x = std::clamp(rewards->_mot * kAppraisalShare + psy->mood.x * (1 - kAppraisalShare), 0.0f, 1.0f);
  y = std::clamp(rewards->_urg * kAppraisalShare + psy->mood.y * (1 - kAppraisalShare), 0.0f, 1.0f);
  z = 0;
  psy->emotion = {x, y, 0};
  // As the emotion's z is 0, the mood's third component shrinks by 5 % on each update.
  psy->mood = psy->mood * (1 - kMoodShare) + psy->emotion * kMoodShare;
  ++time;
}

void BehaviorAI::seEstaEmInteracaoFinalizaPoruqeEstaLonge() {
  const GajoCitizen* g = owner();
  InteractionHandler* h = _interacaoHandler.get();
  const GajoCitizen* partner = h ? h->interactingPartner() : nullptr;
  // Every caller may run this without a partner; it acts only on a link that is marked as
  // interacting.
  if (!g || !h || !h->isInteracting || !partner) return;
  // A partner at exactly the maximum distance still counts as close enough.
  if (engine::Vec3::Distance(g->transform()->position(), partner->transform()->position()) > h->interactingDistance_max)
    h->stop();
}

// ---- the snapshot ----

void BehaviorAI::recordState() {
  // The owner is not tested here: registaMemoria() and cleanMemoria() return before this call when
  // there is none.
  const GajoCitizen* g = owner();
  Snapshot& s = snapshot;
  s.iEstado = g->iEstado;
  s.position = g->transform()->position();
  if (psy) {
    s.mood = psy->mood;
    s.emotion = psy->emotion;
    s.personality = psy->personality;
  }
  if (_interacaoHandler) s.duracaoMediaInteracoes = _interacaoHandler->Memoria.duracaoMediaInteracoes;
  if (const Metabolism* m = g->metabolism.get()) {
    s.energy = m->energy;
    s.connectedness = m->connectedness;
    s.chemicals = {m->chemicals[0], m->chemicals[1], m->chemicals[2]};
  }
  if (const DNA* genome = g->blueprint.get()) {
    s.blueprint = genome->dna;
    s.energyTolerance = static_cast<float>(genome->getEnergyTolerance());
  }
}

void BehaviorAI::registaMemoria() {
  const GajoCitizen* g = owner();
  if (!g) return;
  recordState();
  Snapshot& s = snapshot;
  if (_interacaoHandler) {
    const MemoryOfRelationships& memory = _interacaoHandler->Memoria;
    s.numeroInteracoes = memory.numeroInteracoes;
    s.totalInteractionsN = memory.totalInteractionsN;
    s.totalCooperativeInteractionsW = memory.totalCooperativeInteractionsW;
    s.typeOfInteraction = memory.typeOfInteraction;
    // Whatever state was chosen last, a citizen that is not alive is recorded as moving.
    if (!Alive(g))
      s.action = "Move";
    else if (const char* label = ActionLabel(actionPerformed, memory.isCooperativeInteractionC,
                                              memory.ganhoTradingOrSocializing > 1))
      s.action = label;
  }
  s.actionPerformed = actionPerformed;
}

// Resets the counts in the snapshot only. The memory keeps its own, so the next registaMemoria()
// brings them back while the handler exists.
void BehaviorAI::cleanMemoria() {
  if (!owner()) return;
  recordState();
  Snapshot& s = snapshot;
  s.action = "Move";
  s.numeroInteracoes = 0;
  s.totalInteractionsN = 0;
  s.totalCooperativeInteractionsW = 0;
  s.typeOfInteraction = Type::VOID;
  // State 1 goes with the action above, since ActionLabel() also calls it "Move".
  s.actionPerformed = 1;
}

void BehaviorAI::die() {
  _interacaoHandler.reset();
  if (psy) psy->die();
  psy.reset();
  if (myMarkov) myMarkov->die();
  myMarkov.reset();
  if (rewards) rewards->die();
  rewards.reset();
  if (Dispatcher* clock = dispatcher.get()) {
    // The clock is told to end before its component is destroyed, and the reference is dropped
    // after that.
    clock->die();
    Destroy(clock);
  }
  dispatcher.Reset();
  // The Actions object is emptied but kept, so actions stays non-null while its myanimations is
  // null; code that wants the animations has to test both.
  if (actions) actions->die();
}

// ---- debugging ----

std::string BehaviorAI::showSensors() const {
  return engine::Str(" FOME-", bFome, " HEAT-", bHeat, " PERTO_PREY-", bPertoPrey, " PREY_EXISTS-", bPreyExists,
                     " PERTO_MATE-", bPertoMate, " MATE_EXISTS-", bMateExists, " CONHECIDO-", bConhecido,
                     " DESCONHECIDO-", bDesconhecido, " INTERACT-", bInteract, " NINTERACT-", bNInteract,
                     " EMERGENCY-", bEmergency);
}

// The text is rebuilt in a member and returned by reference, so the next call overwrites what an
// earlier caller still refers to.
const std::string& BehaviorAI::getDebugString() {
  auto triple = [](const engine::Vector3& v) { return engine::Str(v.x, " ", v.y, " ", v.z); };
  // Shown in place of personality, mood and emotion once psy is gone.
  const engine::Vector3 none{0, 0, 0};
  std::string& t = debugString;
  t = engine::Str("Time Step ", currentTimeT, "\n");
  t += engine::Str("Personality: ", triple(psy ? psy->personality : none), "\n");
  t += "-PERSONALITY------------------------------------------------------\n";
  t += engine::Str("Mood: ", triple(psy ? psy->mood : none), "\n");
  t += engine::Str("Emotion: ", triple(psy ? psy->emotion : none), "\n");
  t += "-HISTORICAL---------------------------------------------------------\n";
  t += "Interactions w/:";
  if (_interacaoHandler)
    for (const IndividualRelatioship& r : _interacaoHandler->Memoria.listOfInteractionPartners)
      t += engine::Str("(", r.id, ",", r.qtInteractions, ",", r.qtCooperations, ") ");
  t += "\n-LAST------------------------------------------------------------------\n";
  t += engine::Str("Last action Performed: ", lastActionPerformed, "\n");
  if (rewards) {
    t += engine::Str("RTot: ", rewards->rTotal, "\n", "Mot: ", rewards->_mot, "\n", "Urg: ", rewards->_urg, "\n",
                     "Dom: ", rewards->_dom, "\n");
  }
  t += engine::Str("sucessoAccaoAnterior: ", sucessoAccaoAnterior, "\n");
  t += engine::Str("Last actions: ", snapshot.action, "\n");
  t += engine::Str("Fome: ", bFome, "; Heat: ", bHeat, "; bPertoPrey: ", bPertoPrey, "; bPertoMate: ", bPertoMate);
  return t;
}

}  // namespace crowd
