/*
 * Fills the sandbox's settings from its JSON table, reading over the struct's defaults so that a
 * table that cannot be opened still yields a complete city.
 */
#include "content/scenes/SandboxSettings.h"

#include "platform/engine/Debug.h"
#include "platform/engine/TableReader.h"

namespace content {

SandboxSettings SandboxSettings::Load() {
  SandboxSettings s;
  engine::TableReader r("data/sandbox.json", engine::TablePolicy::Warn);
  const auto json = r.Open();
  if (!json) {
    engine::Debug::LogWarning("Sandbox: using the built-in city");
    // Only the member initialisers are in s here: 3 blocks of 28 m with 4 roads of 10 m, a city
    // 124 m across.
    return s;
  }
  r.KnownKeys(*json, "", {"blocks", "blockSize", "roadWidth", "buildingHeight", "vehicle", "timeScaleRange"});
  r.Int(*json, "", "blocks", s.blocks, 1, 20, false);
  r.Number(*json, "", "blockSize", s.blockSize, 16, 200, false);
  r.Number(*json, "", "roadWidth", s.roadWidth, 4, 40, false);
  r.Range(*json, "", "buildingHeight", s.minBuildingHeight, s.maxBuildingHeight, 2, 200, false);
  r.Text(*json, "", "vehicle", s.vehicle, false);
  r.Range(*json, "", "timeScaleRange", s.minTimeScale, s.maxTimeScale, 0, 10, false);
  return s;
}

}  // namespace content
