#include "crowd/minds/BehaviorAI.h"

#include "crowd/minds/Metabolism.h"
#include "crowd/population/GajoCitizen.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"

namespace crowd {

GajoCitizen* BehaviorAI::owner() const { return _owner.get(); }

void BehaviorAI::init(GajoCitizen* owner) {
  _owner = owner;
  _interacaoHandler = std::make_unique<InteractionHandler>(owner);
  myMarkov = std::make_unique<MarkovGajo>(this);
  psy = std::make_unique<Psychology>();
  if (const DNA* genome = GetComponent<DNA>())
    psy->personality = genome->getPersonality();
  else
    engine::Debug::LogError(engine::Str("BehaviorAI: no DNA component on ", gameObject()->name));
  if (!owner) return;
  owner->iEstado = GajoState::VIVO;
  owner->gameObject()->SetActive(true);
}

void BehaviorAI::restart() {
  if (_interacaoHandler) _interacaoHandler->Memoria.listOfInteractionPartners.clear();
}

void BehaviorAI::cleanMemoria() {
  const GajoCitizen* g = owner();
  if (!g) return;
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
  s.action = "Move";
  s.numeroInteracoes = 0;
  s.totalInteractionsN = 0;
  s.totalCooperativeInteractionsW = 0;
  s.typeOfInteraction = MemoryOfRelationships::TypeRelationship::VOID;
  s.actionPerformed = 1;
}

void BehaviorAI::die() {
  _interacaoHandler.reset();
  if (psy) psy->die();
  psy.reset();
  if (myMarkov) myMarkov->die();
  myMarkov.reset();
}

std::string BehaviorAI::showSensors() const {
  return engine::Str(" FOME-", bFome, " HEAT-", bHeat, " PERTO_PREY-", bPertoPrey, " PREY_EXISTS-", bPreyExists,
                     " PERTO_MATE-", bPertoMate, " MATE_EXISTS-", bMateExists, " CONHECIDO-", bConhecido,
                     " DESCONHECIDO-", bDesconhecido, " INTERACT-", bInteract, " NINTERACT-", bNInteract,
                     " EMERGENCY-", bEmergency);
}

}  // namespace crowd
