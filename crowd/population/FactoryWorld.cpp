/*
 * Prepares the crowd's global state in Awake(), then in Start() adds the factory, fills its static
 * configuration from a file and starts generation.
 */
#include "crowd/population/FactoryWorld.h"

#include "crowd/minds/Global.h"
#include "crowd/minds/XMLLoader.h"
#include "crowd/population/CitizenFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace crowd {

void FactoryWorld::Awake() {
  engine::Application::runInBackground = true;
  Global::gameState = Global::GameStateType::GAME_INITIALIZING;
  gameObject()->AddComponent<Global>();
}

void FactoryWorld::Start() {
  CitizenFactory* factory = gameObject()->AddComponent<CitizenFactory>();
  XMLLoader loader;
  if (populationFile.empty())
    loader.LoadItems(engine::SceneManager::GetActiveScene().name);
  else if (loader.readFile(populationFile))
    loader.loadData();
  // The override must follow loading, which would replace it, and precede the next line, which
  // records the final quantity. Zero counts as an override.
  if (citizens >= 0) CitizenFactory::quantity_Production = citizens;
  CitizenFactory::qtGajosBeginingPopulation = CitizenFactory::quantity_Production;
  factory->start();
}

}  // namespace crowd
