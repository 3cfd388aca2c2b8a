#include "platform/engine/Engine.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Input.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Text.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorkerPool.h"
#include "platform/engine/World.h"

#include <algorithm>

namespace engine {

Engine& Engine::Instance() {
  static Engine* engine = new Engine();  // never destroyed: see World
  return *engine;
}

void Engine::Boot(const EngineConfig& config) {
  config_ = config;
  Application::SetHeadless(config.headless);
  Application::ResetQuit();
  Application::SetPaths(config.dataDir.empty() ? Application::DefaultDataPath() : config.dataDir,
                        config.contentDir.empty() ? Application::dataPath() : config.contentDir);
  if (const int stale = Files::RemoveStaleTemporaries(Application::persistentDataPath()))
    Debug::Log(Str("Removed ", stale, " temporary file", stale == 1 ? "" : "s", " left by an interrupted save in ",
                   Application::persistentDataPath().string()));
  PlayerPrefs::Open(Application::persistentDataPath() / "prefs.json");
  Random::InitState(config.seed);
  WorkerPool::Instance().SetThreads(config.threads > 0 ? config.threads : SystemInfo::processorCount());
  Time::ResetClocks();
  fixedAccumulator_ = 0;
  Input::Reset();
}

void Engine::Frame(double realDelta) {
  // 1. The scene load requested during the previous frame.
  // A new scene starts its fixed steps in step with its first frame, whatever the last one left in
  // the accumulator, so a scene plays the same whatever was played before it. The fixed clock
  // catches up with the frame clock by the share of a step dropped, so it never falls more than a
  // step behind however many scenes were loaded.
  if (SceneManager::HasPendingLoad()) {
    SceneManager::PerformPendingLoad();
    Time::fixedTime_ = Time::time_;
    fixedAccumulator_ = 0;
  }

  // 2. Time.
  const double unscaled = config_.headless ? config_.frameInterval : std::max(0.0, realDelta);
  ++Time::frameCount_;
  Time::unscaledDeltaTime_ = unscaled;
  Time::unscaledTime_ += unscaled;
  const double scaled = std::min(unscaled * Time::timeScale_, static_cast<double>(Time::maximumDeltaTime_));
  Time::deltaTime_ = scaled;
  Time::time_ += scaled;

  World& world = World::Instance();
  // 3. Starts.
  world.RunPendingStarts();

  // 4. Fixed steps while the accumulator allows (none at time scale 0).
  fixedAccumulator_ += scaled;
  const double fixedDt = Time::fixedDeltaTime_;
  while (fixedAccumulator_ + 1e-9 >= fixedDt && Time::timeScale_ > 0) {
    fixedAccumulator_ -= fixedDt;
    Time::fixedTime_ += fixedDt;
    Time::inFixedStep_ = true;
    world.RunFixedUpdate();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(static_cast<float>(fixedDt));
    Time::inFixedStep_ = false;
  }

  // 5. Input and UI events.
  Input::BeginFrame();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->InputEvents();

  // 6. Update.
  world.RunUpdate();

  // 7. Due invokes, then routines whose wait is over.
  Scheduler& scheduler = Scheduler::Instance();
  scheduler.RunDueInvokes(Time::time_);
  scheduler.RunDueRoutines(Time::time_, Time::unscaledTime_, Time::frameCount_);

  // 8.–9. Navigation agents, then animation with root motion.
  const float dt = static_cast<float>(scaled);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->NavigationStep(dt);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AnimationStep(dt);

  // 10. LateUpdate.
  world.RunLateUpdate();

  // 11. Drawing.
  if (!config_.headless)
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Draw();

  // 12. End-of-frame waits.
  scheduler.RunEndOfFrame();

  // 13. Deferred destroys.
  world.ProcessDestroys(Time::time_);

  // 14. Preferences.
  if (PlayerPrefs::Dirty()) PlayerPrefs::Save();
}

uint64_t Engine::Run(uint64_t maxFrames, double maxSeconds) {
  uint64_t frames = 0;
  while (!Application::isQuitRequested()) {
    if (maxFrames > 0 && frames >= maxFrames) break;
    if (maxSeconds > 0 && Time::time_ >= maxSeconds - 1e-9) break;
    Frame();
    ++frames;
  }
  return frames;
}

void Engine::Shutdown() {
  for (MonoBehaviour* mb : Object::FindObjectsOfType<MonoBehaviour>(true))
    Guarded([mb] { mb->OnApplicationQuit(); }, [mb] { return "OnApplicationQuit of " + mb->gameObject()->name; });
  PlayerPrefs::Save();
}

void Engine::Reset() {
  World::Instance().Clear();
  Scheduler::Instance().Clear();
  SceneManager::ResetState();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Reset();
  Application::ResetQuit();
  Input::Reset();
  Time::ResetClocks();
  fixedAccumulator_ = 0;
}

EngineSystem* Engine::AddSystem(std::unique_ptr<EngineSystem> system) {
  systems_.push_back(std::move(system));
  return systems_.back().get();
}

void Engine::NotifySceneUnloading() {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->SceneUnloading();
}

void Engine::NotifySceneLoaded() {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->SceneLoaded();
}

}  // namespace engine
