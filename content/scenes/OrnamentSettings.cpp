#include "content/scenes/OrnamentSettings.h"

#include "content/scenes/DataFile.h"

#include <utility>

namespace content {

namespace {
// The block named key, or null when it is absent or (reported) not an object.
const nlohmann::json* Block(const DataFile& file, const nlohmann::json& root, const char* key) {
  auto it = root.find(key);
  if (it == root.end()) return nullptr;
  if (it->is_object()) return &*it;
  file.Warn(key, "must be an object; its values stay as built in");
  return nullptr;
}
}  // namespace

OrnamentSettings OrnamentSettings::Load() {
  OrnamentSettings s;
  const DataFile file("ornaments.json");
  const nlohmann::json& root = file.root();
  file.KnownKeys(root, "", {"helicopter", "paraglider"});
  if (const nlohmann::json* h = Block(file, root, "helicopter")) {
    file.KnownKeys(*h, "helicopter", {"mainRotorSpeed", "tailRotorSpeed"});
    file.Integer(*h, "helicopter", "mainRotorSpeed", s.mainRotorSpeed, 0, 3600);
    file.Integer(*h, "helicopter", "tailRotorSpeed", s.tailRotorSpeed, 0, 7200);
  }
  if (const nlohmann::json* glider = Block(file, root, "paraglider")) {
    const nlohmann::json& p = *glider;
    file.KnownKeys(
        p, "paraglider",
        {"slowSpeed", "fastSpeed", "throttlePeriod", "turnRate", "climbRate", "sinkRate", "lowest", "highest"});
    file.Number(p, "paraglider", "slowSpeed", s.gliderSlowSpeed, 0, 30);
    file.Number(p, "paraglider", "fastSpeed", s.gliderFastSpeed, 0, 30);
    file.Number(p, "paraglider", "throttlePeriod", s.throttlePeriod, 1, 120);
    file.Number(p, "paraglider", "turnRate", s.gliderTurnRate, 0, 90);
    file.Number(p, "paraglider", "climbRate", s.climbRate, 0, 10);
    file.Number(p, "paraglider", "sinkRate", s.sinkRate, 0, 10);
    file.Number(p, "paraglider", "lowest", s.lowest, 0, 500);
    file.Number(p, "paraglider", "highest", s.highest, 0, 500);
    if (s.lowest > s.highest) std::swap(s.lowest, s.highest);
  }
  return s;
}

}  // namespace content
