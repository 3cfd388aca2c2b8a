#include "platform/adsdk/SimulationSettings.h"

#include "platform/adsdk/TableReader.h"
#include "platform/engine/Text.h"

namespace adsdk {

namespace {
constexpr const char* kFile = "data/adsdk.json";

void ReadKind(const nlohmann::json& table, const char* name, KindSettings& s) {
  const TableReader r(kFile, name);
  const nlohmann::json* block = r.Block(table, name);
  if (!block) return;
  r.KnownKeys(*block, {"fillSeconds", "fillRate", "failFirst", "precacheRate", "retrySeconds", "closeDelay", "duration",
                       "revenue"});
  r.Number(*block, "fillSeconds", s.fillSeconds, 0, 600);
  r.Number(*block, "fillRate", s.fillRate, 0, 1);
  r.Integer(*block, "failFirst", s.failFirst, 0, 1000);
  r.Number(*block, "precacheRate", s.precacheRate, 0, 1);
  r.Number(*block, "retrySeconds", s.retrySeconds, 0.1f, 3600);
  r.Number(*block, "closeDelay", s.closeDelay, 0, 600);
  r.Number(*block, "duration", s.duration, 0.1f, 3600);
  r.Number(*block, "revenue", s.revenue, 0, 100);
}

void ReadReward(const nlohmann::json& table, RewardSettings& s) {
  const TableReader r(kFile, "reward");
  const nlohmann::json* block = r.Block(table, "reward");
  if (!block) return;
  r.KnownKeys(*block, {"amount", "currency", "linger"});
  r.Number(*block, "amount", s.amount, 0, 1e6);
  r.Text(*block, "currency", s.currency);
  r.Number(*block, "linger", s.linger, 0, 600);
}

void ReadPlacements(const nlohmann::json& table, std::map<std::string, PlacementRule, std::less<>>& out) {
  const nlohmann::json* block = TableReader(kFile, "placements").Block(table, "placements");
  if (!block) return;
  for (const auto& [name, entry] : block->items()) {
    const TableReader r(kFile, engine::Str("placements.", name));
    if (!entry.is_object()) {
      r.Warn(name, "must be an object; the placement allows everything");
      continue;
    }
    PlacementRule rule;
    r.KnownKeys(entry, {"enabled", "minInterval"});
    r.Bool(entry, "enabled", rule.enabled);
    r.Number(entry, "minInterval", rule.minInterval, 0, 86400);
    out[name] = rule;
  }
}

void ReadConsent(const nlohmann::json& table, ConsentSettings& s) {
  const TableReader r(kFile, "consent");
  const nlohmann::json* block = r.Block(table, "consent");
  if (!block) return;
  r.KnownKeys(*block, {"regulatedRegion", "answerSeconds", "timeoutSeconds", "formSeconds", "formFails"});
  r.Bool(*block, "regulatedRegion", s.regulatedRegion);
  r.Number(*block, "answerSeconds", s.answerSeconds, 0, 600);
  r.Number(*block, "timeoutSeconds", s.timeoutSeconds, 0.1f, 600);
  r.Number(*block, "formSeconds", s.formSeconds, 0, 600);
  r.Bool(*block, "formFails", s.formFails);
}
}  // namespace

SimulationSettings::SimulationSettings() {
  interstitial.duration = 12.0f;
  rewardedVideo.closeDelay = 5.0f;
}

SimulationSettings SimulationSettings::Load() {
  SimulationSettings s;
  const auto table = TableReader::Load(kFile, "the built-in advert simulation");
  if (!table) return s;
  const TableReader top(kFile, "top level");
  top.KnownKeys(*table, {"interstitial", "banner", "rewardedVideo", "mrec", "reward", "placements", "consent",
                         "network", "currency"});
  ReadKind(*table, "interstitial", s.interstitial);
  ReadKind(*table, "banner", s.banner);
  ReadKind(*table, "rewardedVideo", s.rewardedVideo);
  ReadKind(*table, "mrec", s.mrec);
  ReadReward(*table, s.reward);
  ReadPlacements(*table, s.placements);
  ReadConsent(*table, s.consent);
  top.Text(*table, "network", s.network);
  top.Text(*table, "currency", s.currency);
  return s;
}

const KindSettings& SimulationSettings::For(AdType type) const {
  switch (type) {
    case AdType::Interstitial: return interstitial;
    case AdType::Banner: return banner;
    case AdType::RewardedVideo: return rewardedVideo;
    case AdType::Mrec: break;
  }
  return mrec;
}

PlacementRule SimulationSettings::RuleFor(std::string_view placement) const {
  auto it = placements.find(placement);
  return it == placements.end() ? PlacementRule{} : it->second;
}

}  // namespace adsdk
