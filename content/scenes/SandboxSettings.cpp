#include "content/scenes/SandboxSettings.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace content {

namespace {
constexpr const char* kFile = "data/sandbox.json";

// Reads key into out when it is there with the right type; warns otherwise.
template <typename T>
void Read(const nlohmann::json& json, const char* key, T& out) {
  if (!json.contains(key)) return;
  try {
    out = json.at(key).get<T>();
  } catch (const nlohmann::json::exception&) {
    engine::Debug::LogWarning(std::string("Sandbox: ") + kFile + ": '" + key + "' is not a valid value; keeping " +
                              nlohmann::json(out).dump());
  }
}

void ReadRange(const nlohmann::json& json, const char* key, float& lo, float& hi) {
  std::array<float, 2> range{lo, hi};
  Read(json, key, range);
  if (range[0] > range[1]) std::swap(range[0], range[1]);
  lo = range[0];
  hi = range[1];
}
}  // namespace

SandboxSettings SandboxSettings::Load() {
  SandboxSettings s;
  const auto text = engine::Files::ReadAllText(engine::Application::dataPath() / kFile);
  if (!text) {
    engine::Debug::LogWarning(std::string("Sandbox: cannot read ") + kFile + "; using the built-in city");
    return s;
  }
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    engine::Debug::LogWarning(std::string("Sandbox: ") + kFile + " is not a JSON object; using the built-in city");
    return s;
  }
  Read(json, "blocks", s.blocks);
  Read(json, "blockSize", s.blockSize);
  Read(json, "roadWidth", s.roadWidth);
  ReadRange(json, "buildingHeight", s.minBuildingHeight, s.maxBuildingHeight);
  Read(json, "vehicle", s.vehicle);
  Read(json, "pedestrians", s.pedestrians);
  Read(json, "pedestrianSpeed", s.pedestrianSpeed);
  ReadRange(json, "timeScaleRange", s.minTimeScale, s.maxTimeScale);
  s.blocks = std::max(1, s.blocks);
  s.pedestrians = std::max(0, s.pedestrians);
  return s;
}

}  // namespace content
