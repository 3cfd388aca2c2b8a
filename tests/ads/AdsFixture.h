#pragma once
// The ad manager on a headless engine: a content folder with the test's data/ads.json and a fast,
// certain data/adsdk.json, a start-up scene built by content::BuildAdsManager ("AdsStartUp") and
// a stand-in main menu at build index 1.
#include "ads/AdsManager.h"
#include "tests/platform/adsdk/SdkFixture.h"

#include <nlohmann/json.hpp>

#include <string>

namespace sirens::testing {

/// A fresh engine with the ad manager's content.
class AdsFixture : public SdkFixture {
 protected:
  void SetUp() override;

  /// Writes the tables: the manager's (first adverts not skipped, unless manager says) and the
  /// SDK's (SdkFixture::Settings).
  void Tables(const nlohmann::json& manager = nlohmann::json::object(),
              const nlohmann::json& sdk = nlohmann::json::object());
  /// Loads the start-up scene and runs its first frame.
  void StartUp();
  /// A scene with a manager without panels whose SDK is initialised; runs one frame.
  AdsManager& InitialisedManager();
  /// Boots again on the same data folder and content, as a new run would.
  void NewRun();
  /// True when the object at path is active.
  static bool Shown(const std::string& path);
  /// The name of the scene on show.
  static std::string ActiveScene();
};

}  // namespace sirens::testing
