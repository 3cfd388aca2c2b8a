#pragma once
// A fresh headless engine per test, with a throw-away data folder and captured log lines.
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace sirens::testing {

/// Boots a headless engine on a temporary data folder and resets it afterwards.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Runs n frames.
  void Frames(int n);
  /// Runs frames until `seconds` of game time have passed; fails the test instead when game time
  /// stands still for kStillSeconds on the session clock (the game froze).
  void Seconds(double seconds);
  /// Session-clock seconds without game time passing after which Seconds gives up: longer than
  /// any advert or dialog that pauses the game holds it.
  static constexpr double kStillSeconds = 120;
  /// Registers a scene under a name unique to this test and loads it at the next frame; returns the name.
  std::string LoadBuiltScene(const std::function<void()>& builder);
  /// Boots again on the same data folder, as a restarted process would.
  void Restart();

  std::filesystem::path dataDir;
  engine::LogCapture log;
};

/// A folder under the system's temporary folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace sirens::testing
