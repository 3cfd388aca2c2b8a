/*
 * Turns the JSON traffic table into driving settings per scene plus the catalogue of car models
 * they draw on. Text goes from the file to Parse, which reads the vehicles before the scenes
 * because each scene entry is checked against them. A scene entry with a fault is logged and
 * dropped while the rest are kept; an unreadable file or scene list gives an empty table.
 * Afterwards For looks up a scene's settings, and ModelsOf turns its model names into catalogue
 * entries.
 */
#include "platform/traffic/TrafficTable.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/TableReader.h"
#include "platform/engine/Text.h"

namespace vehicle {

namespace {
using engine::Str;
using nlohmann::json;

// Faults collect in r, so the caller must check r.ok() before using the result. Keys left out keep
// their TrafficSettings defaults.
TrafficSettings ReadEntry(const json& e, engine::TableReader& r, const VehicleCatalog& cars) {
  TrafficSettings s;
  r.KnownKeys(e, "", {"scene", "cars", "models", "cruiseSpeed", "cornerSpeed", "braking", "minGap", "lookAhead",
                      "junctionApproach", "yieldRange", "yieldWidth", "nearRange", "crawlSpeed", "resumeDelay",
                      "stuckSeconds", "spawnDistance", "sightDistance"});
  r.Text(e, "scene", s.scene, true);
  r.Integer(e, "cars", s.cars, 0, 200);
  r.Texts(e, "", "models", s.models, false);
  for (const std::string& name : s.models)
    if (!cars.Find(name)) r.Fail("models", Str("names \"", name, "\", which is not among the table's vehicles"));
  // The lower bound is excluded unless the last argument is true: a braking of 0 fails, a
  // resumeDelay of 0 passes.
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
  // An entry without cars gets the default 12, so a table with no vehicles needs an explicit 0
  // here.
  if (r.ok() && s.cars > 0 && cars.vehicles().empty()) r.Fail("cars", "is above 0 but the table has no vehicles");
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
  engine::TableReader file{std::string(source), engine::TablePolicy::SkipEntry};
  const std::optional<json> root = file.ParseObject(text);
  const json* list = root ? file.List(*root, "", "scenes", true) : nullptr;
  if (!list) {
    engine::Debug::LogError(Str(file.faults().front(), "; not a traffic table, no traffic"));
    return table;
  }
  file.KnownKeys(*root, "", {"vehicles", "scenes"});
  // The cars are a vehicle table of their own, so the vehicles' reader reads them alone.
  const auto cars = root->find("vehicles");
  table.cars_ = VehicleCatalog::Parse(json{{"vehicles", cars == root->end() ? json::array() : *cars}}.dump(), source);
  for (size_t i = 0; i < list->size(); ++i) {
    engine::TableReader reader(source, "scene", i);
    TrafficSettings entry = reader.Object((*list)[i], "") ? ReadEntry((*list)[i], reader, table.cars_)
                                                         : TrafficSettings{};
    // For sees only entries already accepted, so the first sound one wins: of a faulty, a sound
    // and another sound entry for one scene, the second is kept.
    if (reader.ok() && table.For(entry.scene))
      reader.Fail("scene", Str("\"", entry.scene, "\" has an earlier entry"));
    if (!reader.ok()) {
      engine::Debug::LogError(Str(reader.Where(), ": ", reader.error(), "; the scene is skipped"));
      continue;
    }
    table.scenes_.push_back(std::move(entry));
  }
  return table;
}

// The pointer leads into scenes_ and lasts only while the table lives and that vector is
// unchanged.
const TrafficSettings* TrafficTable::For(std::string_view scene) const {
  for (const TrafficSettings& s : scenes_)
    if (s.scene == scene) return &s;
  return nullptr;
}

// The pointers lead into cars_, so the table must outlive them. A name listed twice gives its
// model twice; an unknown name is passed over, and if all are unknown the result is empty, not the
// whole catalogue.
std::vector<const VehicleModel*> TrafficTable::ModelsOf(const TrafficSettings& settings) const {
  std::vector<const VehicleModel*> models;
  for (const std::string& name : settings.models)
    if (const VehicleModel* m = cars_.Find(name)) models.push_back(m);
  if (settings.models.empty())
    for (const VehicleModel& m : cars_.vehicles()) models.push_back(&m);
  return models;
}

}  // namespace vehicle
