#include "progress/SceneInitialization.h"

#include "common/GameManager.h"
#include "platform/engine/Engine.h"

// A fresh engine (a test's restart stands for a new process) starts with no progress loaded.
class SceneInitialization::SessionReset final : public engine::EngineSystem {
 public:
  void Reset() override { SaveData::Instance.reset(); }
};

std::optional<Tarro_SaveLoad::LoadResult> SceneInitialization::InitializeGame() {
  engine::Engine::Instance().EnsureSystem<SessionReset>();
  GameManager& game = GameManager::Instance();
  if (game.Initialized) return std::nullopt;
  SaveData::Instance = std::make_unique<SaveData>();
  const Tarro_SaveLoad::LoadResult result = Tarro_SaveLoad::LoadProgress();
  game.Initialized = true;
  return result;
}
