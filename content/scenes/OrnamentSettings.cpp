/*
 * Reads the speeds and height limits of the helicopter and the paraglider from one JSON table over
 * the struct's defaults. Each block is optional, and leaving one out keeps the defaults of that
 * ornament alone.
 */
#include "content/scenes/OrnamentSettings.h"

#include "platform/engine/TableReader.h"

#include <utility>

namespace content {

OrnamentSettings OrnamentSettings::Load() {
  OrnamentSettings s;
  engine::TableReader r("data/ornaments.json", engine::TablePolicy::Warn);
  const auto root = r.Open();
  if (!root) return s;
  r.KnownKeys(*root, "", {"helicopter", "paraglider"});
  if (const nlohmann::json* h = r.Block(*root, "", "helicopter", false)) {
    r.KnownKeys(*h, "helicopter", {"mainRotorSpeed", "tailRotorSpeed"});
    r.Int(*h, "helicopter", "mainRotorSpeed", s.mainRotorSpeed, 0, 3600, false);
    r.Int(*h, "helicopter", "tailRotorSpeed", s.tailRotorSpeed, 0, 7200, false);
  }
  if (const nlohmann::json* glider = r.Block(*root, "", "paraglider", false)) {
    const nlohmann::json& p = *glider;
    r.KnownKeys(p, "paraglider",
                {"slowSpeed", "fastSpeed", "throttlePeriod", "turnRate", "climbRate", "sinkRate", "lowest", "highest"});
    r.Number(p, "paraglider", "slowSpeed", s.gliderSlowSpeed, 0, 30, false);
    r.Number(p, "paraglider", "fastSpeed", s.gliderFastSpeed, 0, 30, false);
    r.Number(p, "paraglider", "throttlePeriod", s.throttlePeriod, 1, 120, false);
    r.Number(p, "paraglider", "turnRate", s.gliderTurnRate, 0, 90, false);
    r.Number(p, "paraglider", "climbRate", s.climbRate, 0, 10, false);
    r.Number(p, "paraglider", "sinkRate", s.sinkRate, 0, 10, false);
    r.Number(p, "paraglider", "lowest", s.lowest, 0, 500, false);
    r.Number(p, "paraglider", "highest", s.highest, 0, 500, false);
    // Each limit is range-checked alone, so a file can give them crossed: lowest 80 with highest
    // 30 becomes 30 and 80. The swap must follow both reads, since it compares the final values,
    // including a default that the file left in place.
    if (s.lowest > s.highest) std::swap(s.lowest, s.highest);
  }
  return s;
}

}  // namespace content
