#include "crowd/minds/BehaviorAI.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"

namespace crowd {

void BehaviorAI::init() {
  myMarkov = std::make_unique<MarkovGajo>(this);
  psy = std::make_unique<Psychology>();
  if (const DNA* genome = GetComponent<DNA>())
    psy->personality = genome->getPersonality();
  else
    engine::Debug::LogError(engine::Str("BehaviorAI: no DNA component on ", gameObject()->name));
}

void BehaviorAI::die() {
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
