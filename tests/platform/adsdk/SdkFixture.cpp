/*
 * Gives each test an engine that reads a temporary data/adsdk.json with short timings, and records
 * the advert events raised. SetUp starts the base engine first, then Settings writes the table,
 * points the engine at it and attaches the listener that fills the event list. A test may call
 * Settings again with its own blocks, and Events picks from what was recorded.
 */
#include "tests/platform/adsdk/SdkFixture.h"

#include "platform/adsdk/Ads.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Screen.h"

namespace sirens::testing {

namespace {
nlohmann::json FastDefaults() {
  const nlohmann::json kind = {{"fillSeconds", 0.5}, {"fillRate", 1}, {"closeDelay", 1}, {"duration", 4}};
  return {{"interstitial", kind},
          {"banner", kind},
          {"rewardedVideo", kind},
          {"mrec", kind},
          {"reward", {{"amount", 10}, {"currency", "coins"}, {"linger", 1}}},
          {"consent", {{"answerSeconds", 0.2}, {"timeoutSeconds", 2}, {"formSeconds", 0.2}}}};
}
}  // namespace

void SdkFixture::SetUp() {
  EngineFixture::SetUp();
  events.clear();
  Settings();
}

void SdkFixture::TearDown() {
  Online(true);
  engine::Screen::SetResolution(1280, 720);
  EngineFixture::TearDown();
}

void SdkFixture::Settings(const nlohmann::json& table) {
  nlohmann::json merged = FastDefaults();
  // Objects merge field by field: {"banner": {"fillRate": 0}} keeps fillSeconds at 0.5. A null
  // patch would replace the whole table, hence the check.
  if (!table.is_null()) merged.merge_patch(table);  // {} reads as null
  engine::Files::WriteAllText(content.path() / "data" / "adsdk.json", merged.dump(2));
  engine::Application::SetPaths(dataDir, content.path());
  // SetUp has already attached a listener when a test calls this again; without the removal each
  // event would be recorded twice.
  adsdk::Ads::onAdEvent().RemoveAllListeners();
  adsdk::Ads::onAdEvent().AddListener([this](const adsdk::AdEvent& e) { events.push_back(e); });
}

void SdkFixture::Online(bool online) {
  engine::Application::SetInternetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                      : engine::NetworkReachability::NotReachable);
}

void SdkFixture::InitializeAll() { adsdk::Ads::Initialize("test-key", adsdk::kAllAdTypes); }

std::vector<adsdk::AdEvent> SdkFixture::Events(adsdk::AdType type, adsdk::AdEventKind kind) const {
  std::vector<adsdk::AdEvent> out;
  for (const auto& e : events)
    if (e.type == type && e.kind == kind) out.push_back(e);
  return out;
}

}  // namespace sirens::testing
