/*
 * Gives tests a temporary data folder and a freshly booted engine, with helpers that advance it by
 * frames or by game time. SetUp and TearDown bracket each test with a reset, because the engine is
 * a single shared instance. Both boots go through ConfigFor, so a restarted engine gets the same
 * seed and folder as the first.
 */
#include "tests/support/EngineFixture.h"

#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

#include <unistd.h>

namespace sirens::testing {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "sirens-test-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs a writable buffer.
  char* made = ::mkdtemp(pattern.data());
  path_ = made ? fs::path(made) : fs::temp_directory_path() / "sirens-test";
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ec);
}

namespace {
engine::EngineConfig ConfigFor(const fs::path& dataDir) {
  engine::EngineConfig config;
  config.headless = true;
  config.seed = 12345;
  config.dataDir = dataDir;
  config.contentDir = SIRENS_TEST_CONTENT_DIR;
  return config;
}
}  // namespace

void EngineFixture::SetUp() {
  std::string pattern = (fs::temp_directory_path() / "sirens-test-XXXXXX").string();
  dataDir = ::mkdtemp(pattern.data());
  engine::Engine::Instance().Reset();
  engine::Engine::Instance().Boot(ConfigFor(dataDir));
}

void EngineFixture::TearDown() {
  engine::Engine::Instance().Reset();
  std::error_code ec;
  fs::remove_all(dataDir, ec);
}

void EngineFixture::Frames(int n) {
  for (int i = 0; i < n; ++i) engine::Engine::Instance().Frame();
}

// Waits for a span counted from now. The real clock bounds the wait: at time scale 0 game time
// stands still, and after kStillSeconds without progress the test fails instead of hanging.
void EngineFixture::Seconds(double seconds) {
  const double end = engine::Time::timeAsDouble() + seconds;
  double movedAt = engine::Time::realtimeAsDouble();  // when game time last moved, on the session clock
  while (engine::Time::timeAsDouble() < end - 1e-9) {
    const double before = engine::Time::timeAsDouble();
    engine::Engine::Instance().Frame();
    if (engine::Time::timeAsDouble() > before) {
      movedAt = engine::Time::realtimeAsDouble();
    } else if (engine::Time::realtimeAsDouble() - movedAt > kStillSeconds) {
      ADD_FAILURE() << "game time stopped at " << before << " s (time scale " << engine::Time::timeScale()
                    << ") while waiting for " << seconds << " s of it";
      return;
    }
  }
}

std::string EngineFixture::LoadBuiltScene(const std::function<void()>& builder) {
  static int counter = 0;
  // The counter outlives each test, so names and indices stay unique within the process: the first
  // call registers TestScene1 at 1001.
  std::string name = "TestScene" + std::to_string(++counter);
  engine::SceneManager::Register(name, 1000 + counter, builder);
  engine::SceneManager::LoadScene(name);
  return name;
}

void EngineFixture::Restart() {
  // Preferences are written before the reset, and the folder is kept, so the next boot can read
  // them back.
  engine::PlayerPrefs::Save();
  engine::Engine::Instance().Reset();
  engine::Engine::Instance().Boot(ConfigFor(dataDir));
}

}  // namespace sirens::testing
