/*
 * Boots a headless engine with a fixed seed, loads the Sandbox with a chosen population and steps
 * it frame by frame. It drives the one shared engine instance, so a second session must wait until
 * the first is destroyed.
 */
#include "tests/soak/SandboxSession.h"

#include "content/SceneRegistry.h"
#include "crowd/population/FactoryWorld.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace sirens::testing {

SandboxSession::SandboxSession(int citizens, int threads) {
  engine::EngineConfig config;
  config.headless = true;
  config.seed = 1;
  config.threads = threads;
  config.dataDir = folder_.path();
  config.contentDir = SIRENS_TEST_CONTENT_DIR;
  engine::Engine::Instance().Reset();
  engine::Engine::Instance().Boot(config);
  content::RegisterScenes();
  // The boot reads the scene's population on the first frame; the number goes in before that.
  const int listener = engine::SceneManager::sceneLoaded.AddListener([citizens](engine::Scene, engine::LoadSceneMode) {
    if (auto* boot = engine::Object::FindObjectOfType<crowd::FactoryWorld>()) boot->citizens = citizens;
  });
  engine::SceneManager::LoadScene("Sandbox");
  engine::Engine::Instance().Frame();
  engine::SceneManager::sceneLoaded.RemoveListener(listener);
}

// The reset comes before folder_ is destroyed, so the engine lets go of its data folder before
// that is deleted.
SandboxSession::~SandboxSession() { engine::Engine::Instance().Reset(); }

// The target is absolute game time, so one already reached runs no frame.
void SandboxSession::RunUntil(double seconds) {
  while (engine::Time::timeAsDouble() < seconds - 1e-9) engine::Engine::Instance().Frame();
}

}  // namespace sirens::testing
