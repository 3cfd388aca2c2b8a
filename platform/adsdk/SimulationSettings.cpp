/*
 * Fills the settings from one JSON table on top of built-in defaults. Load starts from a
 * default-constructed object, opens the table and passes each block to a helper that writes into
 * the matching member; a block that is absent leaves its member as it was. Each helper lists the
 * keys it knows and gives every number its range. For and RuleFor are plain lookups on the
 * finished settings.
 */
#include "platform/adsdk/SimulationSettings.h"

#include "platform/engine/TableReader.h"

namespace adsdk {

namespace {
using engine::TableReader;
using nlohmann::json;

constexpr const char* kFile = "data/adsdk.json";

// Shared by the four advert kinds. A new field needs its key in the list here as well as a read
// below, or KnownKeys is not told of it.
void ReadKind(TableReader& r, const json& table, const char* name, KindSettings& s) {
  const json* block = r.Block(table, "", name, false);
  if (!block) return;
  r.KnownKeys(
      *block, name,
      {"fillSeconds", "fillRate", "failFirst", "precacheRate", "retrySeconds", "closeDelay", "duration", "revenue"});
  r.Number(*block, name, "fillSeconds", s.fillSeconds, 0, 600, false);
  r.Number(*block, name, "fillRate", s.fillRate, 0, 1, false);
  r.Int(*block, name, "failFirst", s.failFirst, 0, 1000, false);
  r.Number(*block, name, "precacheRate", s.precacheRate, 0, 1, false);
  // The lower bound is 0.1 where the neighbours have 0, which puts a zero wait between retries
  // outside the range; duration does the same.
  r.Number(*block, name, "retrySeconds", s.retrySeconds, 0.1f, 3600, false);
  r.Number(*block, name, "closeDelay", s.closeDelay, 0, 600, false);
  r.Number(*block, name, "duration", s.duration, 0.1f, 3600, false);
  r.Number(*block, name, "revenue", s.revenue, 0, 100, false);
}

void ReadReward(TableReader& r, const json& table, RewardSettings& s) {
  const json* block = r.Block(table, "", "reward", false);
  if (!block) return;
  r.KnownKeys(*block, "reward", {"amount", "currency", "linger"});
  r.Number(*block, "reward", "amount", s.amount, 0, 1e6, false);
  r.Text(*block, "reward", "currency", s.currency, false);
  r.Number(*block, "reward", "linger", s.linger, 0, 600, false);
}

void ReadPlacements(TableReader& r, const json& table, std::map<std::string, PlacementRule, std::less<>>& out) {
  const json* block = r.Block(table, "", "placements", false);
  if (!block) return;
  for (const auto& [name, value] : block->items()) {
    // Looked up again by name so that the entry passes the same check as any other block; a null
    // skips this placement alone.
    const json* entry = r.Block(*block, "placements", name.c_str(), false);
    if (!entry) continue;
    const std::string field = TableReader::Join("placements", name);
    // A new rule for each entry, so an entry with only minInterval 30 gets enabled true and 30,
    // whatever the entry before it said.
    PlacementRule rule;
    r.KnownKeys(*entry, field, {"enabled", "minInterval"});
    r.Bool(*entry, field, "enabled", rule.enabled);
    r.Number(*entry, field, "minInterval", rule.minInterval, 0, 86400, false);
    out[name] = rule;
  }
}

void ReadConsent(TableReader& r, const json& table, ConsentSettings& s) {
  const json* block = r.Block(table, "", "consent", false);
  if (!block) return;
  r.KnownKeys(*block, "consent", {"regulatedRegion", "answerSeconds", "timeoutSeconds", "formSeconds", "formFails"});
  r.Bool(*block, "consent", "regulatedRegion", s.regulatedRegion);
  r.Number(*block, "consent", "answerSeconds", s.answerSeconds, 0, 600, false);
  r.Number(*block, "consent", "timeoutSeconds", s.timeoutSeconds, 0.1f, 600, false);
  r.Number(*block, "consent", "formSeconds", s.formSeconds, 0, 600, false);
  r.Bool(*block, "consent", "formFails", s.formFails);
}
}  // namespace

// KindSettings has one set of defaults for all kinds, so the kinds that differ are corrected here.
// This runs before Load reads anything, so the table still has the last word.
SimulationSettings::SimulationSettings() {
  interstitial.duration = 12.0f;
  rewardedVideo.closeDelay = 5.0f;
}

SimulationSettings SimulationSettings::Load() {
  SimulationSettings s;
  TableReader r(kFile, engine::TablePolicy::Warn);
  const auto table = r.Open();
  if (!table) return s;
  r.KnownKeys(
      *table, "",
      {"interstitial", "banner", "rewardedVideo", "mrec", "reward", "placements", "consent", "network", "currency"});
  ReadKind(r, *table, "interstitial", s.interstitial);
  ReadKind(r, *table, "banner", s.banner);
  ReadKind(r, *table, "rewardedVideo", s.rewardedVideo);
  ReadKind(r, *table, "mrec", s.mrec);
  ReadReward(r, *table, s.reward);
  ReadPlacements(r, *table, s.placements);
  ReadConsent(r, *table, s.consent);
  r.Text(*table, "", "network", s.network, false);
  // The currency of revenue; the reward block has a key of the same name for what it pays out.
  r.Text(*table, "", "currency", s.currency, false);
  return s;
}

const KindSettings& SimulationSettings::For(AdType type) const {
  switch (type) {
    case AdType::Interstitial: return interstitial;
    case AdType::Banner: return banner;
    case AdType::RewardedVideo: return rewardedVideo;
    // Leaves the switch for the final return, which also gives a value outside the enum an answer.
    case AdType::Mrec: break;
  }
  return mrec;
}

PlacementRule SimulationSettings::RuleFor(std::string_view placement) const {
  // The map's std::less<> lets find take the string_view without building a std::string.
  auto it = placements.find(placement);
  return it == placements.end() ? PlacementRule{} : it->second;
}

}  // namespace adsdk
