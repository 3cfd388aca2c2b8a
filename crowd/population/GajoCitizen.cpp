/*
 * Carries a pedestrian through its life cycle and, while it is alive, keeps its interaction with a
 * partner going. init builds the body first, then the genome, then the metabolism that reads it.
 * After that Update drives the rest: iEstado picks the life-cycle step, which may change the
 * state, and a living citizen goes on to its interaction upkeep in the same frame. The interaction
 * handler, reached through behavior, holds both the current link and the remembered partners whose
 * genomes are mixed at rebirth.
 */
#include "crowd/population/GajoCitizen.h"

#include "crowd/minds/BehaviorAI.h"
#include "crowd/minds/Global.h"
#include "crowd/minds/InteractionHandler.h"
#include "crowd/minds/Metabolism.h"
#include "crowd/population/CitizenFactory.h"
#include "crowd/population/GetOrAddComponent.h"
#include "crowd/population/LookAt.h"
#include "crowd/population/Navigation.h"
#include "crowd/population/WalkerAI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/navigation/NavMesh.h"
#include "platform/ui/TextMesh.h"

#include <array>

namespace crowd {

using engine::Vector3;
namespace Vec3 = engine::Vec3;

namespace {
const int kInteract = engine::Animator::StringToHash("interact");
const int kWalk = engine::Animator::StringToHash("walk");
// Farther than this from its destination a free citizen walks.
constexpr float kArrived = 0.15f;
// How far from a citizen (raised by 1) the mesh may be for its interaction to go on.
constexpr float kInteractionGround = 5.0f;
}  // namespace

void GajoCitizen::init(int regNum, std::shared_ptr<DNA::Genes> dnaMyParent) {
  // Read before the std::move below, after which the pointer can no longer tell a derived citizen
  // from a fresh one.
  const bool reborn = dnaMyParent != nullptr;
  myawake();
  blueprint->initializeGType(std::move(dnaMyParent));
  BehaviorAI* mind = gameObject()->AddComponent<BehaviorAI>();
  behavior = mind;
  mind->init(this);
  metabolism->initialize(*blueprint->dna);
  if (reborn && Global::hasNurseries && !walker->goalPoints.empty()) {
    const auto& goals = walker->goalPoints;
    transform()->SetPosition(goals[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(goals.size())))]);
  }
  id = regNum;
}

// initializeGajo has to come first, since it supplies the walker that the last two calls use;
// walker->init precedes initializeGoalPoints here as it does at rebirth.
void GajoCitizen::myawake() {
  initializeGajo();
  auto* label = GetOrAddComponent<engine::TextMesh>(*this);
  label->characterSize = 0.5f;
  label->offsetZ = 0;
  label->lineSpacing = 1;
  label->anchor = engine::TextAnchor::UpperCenter;
  label->alignment = engine::TextAlignment::Center;
  label->tabSize = 4;
  label->color = engine::Color::White();
  label->richText = true;
  LookAt* gaze = gameObject()->AddComponent<LookAt>();
  orientation = gaze;
  gaze->head = transform()->Find("Head");
  blueprint = gameObject()->AddComponent<DNA>();
  metabolism = gameObject()->AddComponent<Metabolism>();
  walker->init(this);
  walker->initializeGoalPoints();
}

void GajoCitizen::startInteraction(GajoCitizen* g, float duracao) {
  if (InteractionHandler* handler = behavior ? behavior->Interacao() : nullptr) handler->start(g, duracao);
}

void GajoCitizen::startInteraction(GajoWorker* m, float duracao) {
  if (InteractionHandler* handler = behavior ? behavior->Interacao() : nullptr) handler->start(m, duracao);
}

void GajoCitizen::stopInteraction() {
  // Does nothing unless the state is VIVO, so a caller that also changes the state must call this
  // first, as turnToZombie does.
  if (iEstado != GajoState::VIVO || !behavior) return;
  if (InteractionHandler* handler = behavior->Interacao()) handler->stop();
}

void GajoCitizen::Update() {
  switch (iEstado) {
    case GajoState::VIVO:
      if (metabolism && metabolism->energy < 0) turnToZombie();
      break;
    case GajoState::MORTO:
    case GajoState::ZOMBIE:
      // With the default radius of 250, a zombie 240 units from its target is reborn at once and
      // enters the upkeep below as VIVO. remove resets walker, so a removed citizen fails this
      // test.
      if (walker && Vec3::Distance(transform()->position(), walker->target()) < deathRadius) die_e_renasce();
      break;
    case GajoState::INITIALIZE:
    case GajoState::DECOMPOS:
      return;
  }
  InteractionHandler* handler = behavior ? behavior->Interacao() : nullptr;
  engine::Animator* a = anim.get();
  if (iEstado != GajoState::VIVO || !walker || !handler || !a) return;

  const Vector3 at = transform()->position();
  // Both flags must be clear before ordinary walking resumes. If either is still set, control goes
  // on to the partner check, and a missing partner leads to stop() at the end.
  if (!handler->isInteracting && !a->GetBool(kInteract)) {
    handler->resetInteractionAnimationVariables();
    a->SetBool(kWalk, Vec3::Distance(at, walker->target()) > kArrived);
    return;
  }
  if (handler->interactingPartner()) {
    handler->stepAwayYourBreathIsTooStinky();
    if (orientation) orientation->rotateBodyToPartner();
    handler->breakIfFarAway();
    engine::NavMeshHit ground;
    if (engine::NavMesh::SamplePosition(at + Vec3::up, ground, kInteractionGround, engine::NavMesh::AllAreas)) return;
  }
  handler->stop();
}

void GajoCitizen::turnToZombie() {
  InteractionHandler* handler = behavior ? behavior->Interacao() : nullptr;
  if (iEstado == GajoState::VIVO && handler &&
      handler->interactionState != InteractionHandler::InteractionState::NEPIA) {
    handler->interactionState = InteractionHandler::InteractionState::WANTS_TO_BREAK_LINK;
    // Has to run while the state is still VIVO, or stopInteraction would return without reaching
    // the handler.
    stopInteraction();
  }
  iEstado = GajoState::ZOMBIE;
  if (behavior) {
    if (behavior->psy) behavior->psy->mood = behavior->psy->emotion = behavior->psy->personality;
    if (behavior->myMarkov) behavior->myMarkov->currentState = 1;
    behavior->cleanMemoria();
  }
  StopAllCoroutines();
  if (metabolism) metabolism->SetEnabled(false);
  if (!walker) return;
  walker->target(walker->cemiterio);
  walker->preferedPosition = walker->cemiterio;
  walker->goalPoints.clear();
  if (Navigation* nav = walker->navigation()) nav->startWalking();
}

void GajoCitizen::die_e_renasce() {
  // Each gene takes the majority of the own gene and the remembered partners' (those whose genome
  // is known); a tie is a coin toss.
  DNA::Genes& genes = *blueprint->dna;
  std::array<int, DNA::DNA_LENGHT> ones{};
  int n = 0;
  const InteractionHandler* handler = behavior ? behavior->Interacao() : nullptr;
  if (handler)
    for (const IndividualRelatioship& partner : handler->Memoria.listOfInteractionPartners) {
      // A skipped partner is left out of n as well, so it does not weigh as a vote for 0.
      if (!partner.dna || *partner.dna == emptyDNA) continue;
      ++n;
      for (size_t k = 0; k < genes.size(); ++k) ones[k] += (*partner.dna)[k] == 1 ? 1 : 0;
    }
  if (n > 0)
    for (size_t k = 0; k < genes.size(); ++k) {
      // Doubling the votes keeps the majority test in integers. Own gene 1 with partners 1 and 0
      // gives 4 votes against 3 voters, so 1; with partners 0 and 0 it gives 2 against 3, so 0;
      // with a single partner 0 it gives 2 against 2, a tie.
      const int votes = 2 * (ones[k] + genes[k]), voters = n + 1;  // m = votes / (2 × voters)
      genes[k] = votes > voters ? 1 : votes < voters ? 0 : (engine::Random::value() > 0.5f ? 1 : 0);
    }

  metabolism->initialize(genes);
  if (behavior) behavior->restart();
  metabolism->SetEnabled(true);
  if (walker) {
    walker->init(this);
    // turnToZombie emptied the goal points, so they are rebuilt before the next one is asked for.
    walker->initializeGoalPoints();
    walker->getNextGoalPoint();
  }
  iEstado = GajoState::VIVO;
}

void GajoCitizen::remove() {
  CitizenFactory::createGajo(blueprint ? blueprint->dna : nullptr);
  iEstado = GajoState::MORTO;
  StopAllCoroutines();

  // The others let go of this citizen: as a target, as a partner, as the partner last registered.
  const Vector3 here = transform()->position();
  int self = -1;
  auto& citizens = CitizenFactory::listaGajos;
  for (size_t i = 0; i < citizens.size(); ++i) {
    GajoCitizen* g = citizens[i].get();
    if (!g) continue;
    if (g == this) {
      self = static_cast<int>(i);
      continue;
    }
    if (g->walker && g->walker->target() == here) g->walker->target(g->transform()->position());
    InteractionHandler* other = g->behavior ? g->behavior->Interacao() : nullptr;
    if (!other) continue;
    if (other->interactingPartner() == this) other->stop();
    if (other->Memoria.idInteractionPartner == id) other->Memoria.idInteractionPartner = -1;
  }

  if (BehaviorAI* mind = behavior.get()) {
    mind->die();
    Destroy(mind);
  }
  behavior.Reset();
  if (WalkerAI* w = walker.get()) {
    w->die();
    Destroy(w);
  }
  walker.Reset();
  // The slot is emptied, not erased, so the indices of the other citizens stay valid; loops over
  // the list must skip empty entries, as the one above does.
  if (self >= 0) citizens[static_cast<size_t>(self)].Reset();
  Destroy(gameObject());
}

}  // namespace crowd
