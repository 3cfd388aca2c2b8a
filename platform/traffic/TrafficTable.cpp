#include "platform/traffic/TrafficTable.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/TableEntryReader.h"
#include "platform/engine/Text.h"

#include <nlohmann/json.hpp>

namespace vehicle {

namespace {
using engine::Str;
using nlohmann::json;

TrafficSettings ReadEntry(const json& e, engine::TableEntryReader& r, const VehicleCatalog& cars) {
  TrafficSettings s;
  r.KnownKeys(e, "", {"scene", "cars", "models", "cruiseSpeed", "cornerSpeed", "braking", "minGap", "lookAhead",
                      "junctionApproach", "yieldRange", "yieldWidth", "nearRange", "crawlSpeed", "resumeDelay",
                      "stuckSeconds", "spawnDistance", "sightDistance"});
  r.Text(e, "scene", s.scene, true);
  r.Integer(e, "cars", s.cars, 0, 200);
  r.TextList(e, "models", s.models);
  for (const std::string& name : s.models)
    if (!cars.Find(name)) r.Fail(Str("'models' names \"", name, "\", which is not among the table's vehicles"));
  r.Number(e, "cruiseSpeed", s.cruiseSpeed, 0, 200);
  r.Number(e, "cornerSpeed", s.cornerSpeed, 0, 200);
  r.Number(e, "braking", s.braking, 0, 20);
  r.Number(e, "minGap", s.minGap, 0, 50);
  r.Number(e, "lookAhead", s.lookAhead, 0, 500);
  r.Number(e, "junctionApproach", s.junctionApproach, 0, 200);
  r.Number(e, "yieldRange", s.yieldRange, 0, 500);
  r.Number(e, "yieldWidth", s.yieldWidth, 0, 100);
  r.Number(e, "nearRange", s.nearRange, 0, 500);
  r.Number(e, "crawlSpeed", s.crawlSpeed, 0, 100);
  r.Number(e, "resumeDelay", s.resumeDelay, 0, 60, true);
  r.Number(e, "stuckSeconds", s.stuckSeconds, 0, 600);
  r.Number(e, "spawnDistance", s.spawnDistance, 0, 1000, true);
  r.Number(e, "sightDistance", s.sightDistance, 0, 5000);
  if (r.ok() && s.cars > 0 && cars.vehicles().empty()) r.Fail("'cars' is above 0 but the table has no vehicles");
  return s;
}
}  // namespace

TrafficTable TrafficTable::Load() { return LoadFile(engine::Application::dataPath() / "data" / "traffic.json"); }

TrafficTable TrafficTable::LoadFile(const std::filesystem::path& file) {
  const auto text = engine::Files::ReadAllText(file);
  if (!text) {
    engine::Debug::LogError(Str("Traffic table ", file.string(), " cannot be read; no traffic"));
    return {};
  }
  return Parse(*text, file.filename().string());
}

TrafficTable TrafficTable::Parse(std::string_view text, std::string_view source) {
  TrafficTable table;
  const json root = json::parse(text, nullptr, false);
  if (!root.is_object() || !root.contains("scenes") || !root["scenes"].is_array()) {
    engine::Debug::LogError(Str(source, ": not a traffic table (an object with a \"scenes\" array); no traffic"));
    return table;
  }
  table.cars_ = VehicleCatalog::Parse(text, source);
  const json& list = root["scenes"];
  for (size_t i = 0; i < list.size(); ++i) {
    engine::TableEntryReader reader(source, "scene", i);
    if (!list[i].is_object()) reader.Fail("not an object");
    TrafficSettings entry = reader.ok() ? ReadEntry(list[i], reader, table.cars_) : TrafficSettings{};
    if (reader.ok() && table.For(entry.scene)) reader.Fail(Str("the scene \"", entry.scene, "\" has an earlier entry"));
    if (!reader.ok()) {
      engine::Debug::LogError(Str(source, ": scene ", i, " skipped: ", reader.error()));
      continue;
    }
    table.scenes_.push_back(std::move(entry));
  }
  return table;
}

const TrafficSettings* TrafficTable::For(std::string_view scene) const {
  for (const TrafficSettings& s : scenes_)
    if (s.scene == scene) return &s;
  return nullptr;
}

std::vector<const VehicleModel*> TrafficTable::ModelsOf(const TrafficSettings& settings) const {
  std::vector<const VehicleModel*> models;
  for (const std::string& name : settings.models)
    if (const VehicleModel* m = cars_.Find(name)) models.push_back(m);
  if (settings.models.empty())
    for (const VehicleModel& m : cars_.vehicles()) models.push_back(&m);
  return models;
}

}  // namespace vehicle
