#pragma once
// A fresh engine whose content folder holds a data/adsdk.json of the test's choosing (fast,
// certain fills unless a test says otherwise), with every advert event captured.
#include "platform/adsdk/AdEvent.h"
#include "tests/support/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace sirens::testing {

/// The simulated SDK on a headless engine.
class SdkFixture : public EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Writes data/adsdk.json: the fast defaults with table's blocks merged over them. Call before
  /// the test's first SDK call (the table is read at the first use).
  void Settings(const nlohmann::json& table = nlohmann::json::object());
  /// Sets the internet reachability the game sees.
  static void Online(bool online);
  /// Runs frames for seconds of real time (game time stands still under a full-screen advert).
  void RealSeconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  /// Initialises every kind with an app key.
  static void InitializeAll();
  /// The captured events of kind for type.
  std::vector<adsdk::AdEvent> Events(adsdk::AdType type, adsdk::AdEventKind kind) const;

  TempDir content;
  std::vector<adsdk::AdEvent> events;
};

}  // namespace sirens::testing
