/*
 * Turns the JSON vehicle table into VehicleModel records and looks them up. Load picks the
 * standard path, LoadFile reads the text, and Parse hands it to TableReader together with
 * ReadEntry, which fills one model per entry. OfKind and Find return pointers into the catalog's
 * own list, so these hold only while that catalog lives and its list is unchanged.
 */
#include "platform/vehicle/VehicleCatalog.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/TableReader.h"
#include "platform/engine/Text.h"

namespace vehicle {

namespace {
using nlohmann::json;
using engine::Str;

constexpr float kHuge = 1e7f;

// Starts from a default VehicleModel and reads the entry over it, so a block that is absent leaves
// the model's own defaults. A new field needs its key in the KnownKeys list as well as a read.
VehicleModel ReadEntry(const json& e, engine::TableReader& r) {
  VehicleModel s;
  r.KnownKeys(e, "", {"name", "kind", "mass", "power", "topSpeed", "reverseSpeed", "drive", "idleRpm", "maxRpm",
                      "gears", "handling", "body", "selection"});
  r.Text(e, "name", s.name, true);
  r.Text(e, "kind", s.kind, true);
  r.Number(e, "mass", s.mass, 0, kHuge);
  r.Number(e, "power", s.power, 0, kHuge);
  r.Number(e, "topSpeed", s.topSpeed, 0, 1000);
  r.Number(e, "reverseSpeed", s.reverseSpeed, 0, 1000);
  r.Number(e, "idleRpm", s.idleRpm, 0, 100000);
  r.Number(e, "maxRpm", s.maxRpm, 0, 100000);
  r.Integer(e, "gears", s.gears, 1, 12);
  // The enum passes through an int that Choice can write, so the order of the names must match the
  // values of Drive.
  int drive = static_cast<int>(s.drive);
  r.Choice(e, "drive", drive, {"front", "rear", "all"});
  s.drive = static_cast<VehicleModel::Drive>(drive);
  // Checked only while nothing has failed yet, so an earlier error is not followed by a misleading
  // one. Equal values are refused too: 900 and 900 fails, 900 and 901 passes.
  if (r.ok() && s.maxRpm <= s.idleRpm) r.Fail("maxRpm", "must be above idleRpm");

  if (const json* h = r.Block(e, "handling")) {
    r.KnownKeys(*h, "handling", {"steerAngle", "highSpeedSteerAngle", "steerSpeed", "grip", "brake"});
    r.Number(*h, "steerAngle", s.handling.steerAngle, 0, 60);
    r.Number(*h, "highSpeedSteerAngle", s.handling.highSpeedSteerAngle, 0, 60);
    r.Number(*h, "steerSpeed", s.handling.steerSpeed, 0, 100);
    r.Number(*h, "grip", s.handling.grip, 0, 10);
    r.Number(*h, "brake", s.handling.brake, 0, 100);
  }
  if (const json* b = r.Block(e, "body")) {
    r.KnownKeys(*b, "body",
                {"size", "wheelbase", "track", "frontWheels", "wheelRadius", "suspensionTravel", "suspensionStiffness",
                 "suspensionDamping"});
    r.Size(*b, "size", s.body.size, "[width, height, length]");
    r.Number(*b, "wheelbase", s.body.wheelbase, 0, 100);
    r.Number(*b, "track", s.body.track, 0, 100);
    r.Integer(*b, "frontWheels", s.body.frontWheels, 1, 2);
    r.Number(*b, "wheelRadius", s.body.wheelRadius, 0, 10);
    r.Number(*b, "suspensionTravel", s.body.suspensionTravel, 0, 10);
    r.Number(*b, "suspensionStiffness", s.body.suspensionStiffness, 0, 1000);
    r.Number(*b, "suspensionDamping", s.body.suspensionDamping, 0, 2, true);
  }
  if (const json* sel = r.Block(e, "selection")) {
    r.KnownKeys(*sel, "selection",
                {"speed", "handling", "acceleration", "locked", "unlockThroughCoins", "price", "info"});
    r.Integer(*sel, "speed", s.selection.speed, 0, 100);
    r.Integer(*sel, "handling", s.selection.handling, 0, 100);
    r.Integer(*sel, "acceleration", s.selection.acceleration, 0, 100);
    r.Bool(*sel, "locked", s.selection.locked);
    r.Bool(*sel, "unlockThroughCoins", s.selection.unlockThroughCoins);
    r.Integer(*sel, "price", s.selection.price, 0, 1000000000);
    // An info that is present but not a string fails the entry; when Member gives null the default
    // text stays.
    if (const json* info = r.Member(*sel, "selection", "info", false)) {
      if (info->is_string())
        s.selection.info = info->get<std::string>();
      else
        r.Fail("info", "must be a text");
    }
  }
  return s;
}
}  // namespace

VehicleCatalog VehicleCatalog::Load() {
  return LoadFile(engine::Application::dataPath() / "data" / "vehicles.json");
}

VehicleCatalog VehicleCatalog::LoadFile(const std::filesystem::path& file) {
  auto text = engine::Files::ReadAllText(file);
  if (!text) {
    // An unreadable file is logged and gives an empty catalog, so callers must cope with having no
    // vehicles.
    engine::Debug::LogError(Str("Vehicle table ", file.string(), " cannot be read; no vehicles offered"));
    return {};
  }
  return Parse(*text, file.filename().string());
}

VehicleCatalog VehicleCatalog::Parse(std::string_view text, std::string_view source) {
  VehicleCatalog catalog;
  // The lambda tells ReadRecords which field names a record, the same field that Find searches by.
  catalog.vehicles_ = engine::TableReader::ReadRecords<VehicleModel>(text, source, "vehicles", "vehicle", ReadEntry,
                                                                     [](const VehicleModel& v) { return v.name; });
  return catalog;
}

std::vector<const VehicleModel*> VehicleCatalog::OfKind(std::string_view kind) const {
  std::vector<const VehicleModel*> out;
  // Matches the exact text, case included; an unknown kind gives an empty list.
  for (const VehicleModel& v : vehicles_)
    if (v.kind == kind) out.push_back(&v);
  return out;
}

const VehicleModel* VehicleCatalog::Find(std::string_view name) const {
  // The first match wins, and null means no vehicle has that name, so callers must check.
  for (const VehicleModel& v : vehicles_)
    if (v.name == name) return &v;
  return nullptr;
}

}  // namespace vehicle
