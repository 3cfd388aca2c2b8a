#include "crowd/population/FactoryWorld.h"

#include "crowd/minds/Global.h"
#include "crowd/population/CitizenFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

namespace crowd {

void FactoryWorld::Awake() {
  engine::Application::runInBackground = true;
  Global::gameState = Global::GameStateType::GAME_INITIALIZING;
  gameObject()->AddComponent<Global>();
}

void FactoryWorld::Start() {
  CitizenFactory* factory = gameObject()->AddComponent<CitizenFactory>();
  CitizenFactory::qtGajosBeginingPopulation = CitizenFactory::quantity_Production;
  factory->start();
}

}  // namespace crowd
