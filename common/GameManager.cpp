#include "common/GameManager.h"

#include "platform/engine/Engine.h"

// A fresh engine (tests boot one per case, and again to stand for a restarted process) starts
// with the game state a new process would have: the same instance, every field back to its default.
class GameManager::SessionReset final : public engine::EngineSystem {
 public:
  explicit SessionReset(GameManager& state) : state_(state) {}
  void Reset() override { state_ = GameManager(); }

 private:
  GameManager& state_;
};

GameManager& GameManager::Instance() {
  static GameManager* instance = [] {
    auto* made = new GameManager();  // never destroyed: it lives as long as the process
    engine::Engine::Instance().AddSystem(std::make_unique<SessionReset>(*made));
    return made;
  }();
  return *instance;
}

void GameManager::UpdateInventory() {}
