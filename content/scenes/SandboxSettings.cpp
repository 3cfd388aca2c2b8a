#include "content/scenes/SandboxSettings.h"

#include "content/scenes/TableReader.h"
#include "platform/engine/Debug.h"

namespace content {

namespace {
constexpr const char* kFile = "data/sandbox.json";
}  // namespace

SandboxSettings SandboxSettings::Load() {
  SandboxSettings s;
  const auto json = TableReader::Open(kFile);
  if (!json) {
    engine::Debug::LogWarning("Sandbox: using the built-in city");
    return s;
  }
  const TableReader r(kFile, "sandbox");
  r.KnownKeys(*json, {"blocks", "blockSize", "roadWidth", "buildingHeight", "vehicle", "timeScaleRange"});
  r.Read(*json, "blocks", s.blocks, 1, 20);
  r.Read(*json, "blockSize", s.blockSize, 16, 200);
  r.Read(*json, "roadWidth", s.roadWidth, 4, 40);
  r.ReadRange(*json, "buildingHeight", s.minBuildingHeight, s.maxBuildingHeight, 2, 200);
  r.Read(*json, "vehicle", s.vehicle);
  r.ReadRange(*json, "timeScaleRange", s.minTimeScale, s.maxTimeScale, 0, 10);
  return s;
}

}  // namespace content
