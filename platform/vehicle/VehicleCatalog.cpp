#include "platform/vehicle/VehicleCatalog.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/Text.h"

#include <nlohmann/json.hpp>

#include <initializer_list>

namespace vehicle {

namespace {
using nlohmann::json;
using engine::Str;

// Reads the fields of one vehicle entry; the first fault found is kept and the entry is skipped.
class EntryReader {
 public:
  EntryReader(std::string_view source, size_t index) : source_(source), index_(index) {}

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  void Fail(std::string_view what) {
    if (ok()) error_ = std::string(what);
  }
  // Warns about keys the table does not know (they would otherwise be ignored silently).
  void KnownKeys(const json& object, std::string_view block, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : object.items()) {
      bool known = false;
      for (std::string_view k : keys) known = known || k == key;
      if (!known)
        engine::Debug::LogWarning(Str(source_, ": vehicle ", index_, ": unknown field '", block, key, "' ignored"));
    }
  }
  // A number above lo (or at least lo when inclusive) and at most hi.
  void Number(const json& object, const char* key, float& out, float lo, float hi, bool inclusive = false) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_number()) return Fail(Str("'", key, "' must be a number"));
    const float v = it->get<float>();
    if (!(inclusive ? v >= lo : v > lo) || v > hi)
      return Fail(Str("'", key, "' is ", v, ", outside ", inclusive ? "[" : "(", lo, ", ", hi, "]"));
    out = v;
  }
  void Integer(const json& object, const char* key, int& out, int lo, int hi) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_number_integer()) return Fail(Str("'", key, "' must be an integer"));
    const auto v = it->get<long long>();
    if (v < lo || v > hi) return Fail(Str("'", key, "' is ", v, ", outside [", lo, ", ", hi, "]"));
    out = static_cast<int>(v);
  }
  void Bool(const json& object, const char* key, bool& out) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_boolean()) return Fail(Str("'", key, "' must be true or false"));
    out = it->get<bool>();
  }
  void Text(const json& object, const char* key, std::string& out, bool required) {
    auto it = object.find(key);
    if (it == object.end()) {
      if (required) Fail(Str("'", key, "' is missing"));
      return;
    }
    if (!it->is_string() || it->get_ref<const std::string&>().empty())
      return Fail(Str("'", key, "' must be a non-empty string"));
    out = it->get<std::string>();
  }
  void Size(const json& object, const char* key, engine::Vector3& out) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_array() || it->size() != 3) return Fail(Str("'", key, "' must be [width, height, length]"));
    for (int i = 0; i < 3; ++i) {
      const json& c = (*it)[i];
      if (!c.is_number() || !(c.get<float>() > 0)) return Fail(Str("'", key, "' needs three positive numbers"));
      out[i] = c.get<float>();
    }
  }
  // A nested block: absent is fine, anything but an object is a fault.
  const json* Block(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (!it->is_object()) {
      Fail(Str("'", key, "' must be an object"));
      return nullptr;
    }
    return &*it;
  }

 private:
  std::string_view source_;
  size_t index_;
  std::string error_;
};

constexpr float kHuge = 1e7f;

VehicleModel ReadEntry(const json& e, EntryReader& r) {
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
  if (auto it = e.find("drive"); it != e.end()) {
    const std::string d = it->is_string() ? it->get<std::string>() : "";
    if (d == "front") s.drive = VehicleModel::Drive::Front;
    else if (d == "rear") s.drive = VehicleModel::Drive::Rear;
    else if (d == "all") s.drive = VehicleModel::Drive::All;
    else r.Fail("'drive' must be \"front\", \"rear\" or \"all\"");
  }
  if (r.ok() && s.maxRpm <= s.idleRpm) r.Fail("'maxRpm' must be above 'idleRpm'");

  if (const json* h = r.Block(e, "handling")) {
    r.KnownKeys(*h, "handling.", {"steerAngle", "highSpeedSteerAngle", "steerSpeed", "grip", "brake"});
    r.Number(*h, "steerAngle", s.handling.steerAngle, 0, 60);
    r.Number(*h, "highSpeedSteerAngle", s.handling.highSpeedSteerAngle, 0, 60);
    r.Number(*h, "steerSpeed", s.handling.steerSpeed, 0, 100);
    r.Number(*h, "grip", s.handling.grip, 0, 10);
    r.Number(*h, "brake", s.handling.brake, 0, 100);
  }
  if (const json* b = r.Block(e, "body")) {
    r.KnownKeys(*b, "body.", {"size", "wheelbase", "track", "frontWheels", "wheelRadius", "suspensionTravel",
                              "suspensionStiffness", "suspensionDamping"});
    r.Size(*b, "size", s.body.size);
    r.Number(*b, "wheelbase", s.body.wheelbase, 0, 100);
    r.Number(*b, "track", s.body.track, 0, 100);
    r.Integer(*b, "frontWheels", s.body.frontWheels, 1, 2);
    r.Number(*b, "wheelRadius", s.body.wheelRadius, 0, 10);
    r.Number(*b, "suspensionTravel", s.body.suspensionTravel, 0, 10);
    r.Number(*b, "suspensionStiffness", s.body.suspensionStiffness, 0, 1000);
    r.Number(*b, "suspensionDamping", s.body.suspensionDamping, 0, 2, true);
  }
  if (const json* sel = r.Block(e, "selection")) {
    r.KnownKeys(*sel, "selection.", {"speed", "handling", "acceleration", "locked", "unlockThroughCoins", "price", "info"});
    r.Integer(*sel, "speed", s.selection.speed, 0, 100);
    r.Integer(*sel, "handling", s.selection.handling, 0, 100);
    r.Integer(*sel, "acceleration", s.selection.acceleration, 0, 100);
    r.Bool(*sel, "locked", s.selection.locked);
    r.Bool(*sel, "unlockThroughCoins", s.selection.unlockThroughCoins);
    r.Integer(*sel, "price", s.selection.price, 0, 1000000000);
    if (auto it = sel->find("info"); it != sel->end()) {
      if (it->is_string()) s.selection.info = it->get<std::string>();
      else r.Fail("'info' must be a string");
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
    engine::Debug::LogError(Str("Vehicle table ", file.string(), " cannot be read; no vehicles offered"));
    return {};
  }
  return Parse(*text, file.filename().string());
}

VehicleCatalog VehicleCatalog::Parse(std::string_view text, std::string_view source) {
  VehicleCatalog catalog;
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("vehicles") || !root["vehicles"].is_array()) {
    engine::Debug::LogError(Str(source, ": not a vehicle table (an object with a \"vehicles\" array); no vehicles offered"));
    return catalog;
  }
  const json& list = root["vehicles"];
  for (size_t i = 0; i < list.size(); ++i) {
    EntryReader reader(source, i);
    if (!list[i].is_object()) reader.Fail("not an object");
    VehicleModel model = reader.ok() ? ReadEntry(list[i], reader) : VehicleModel{};
    if (reader.ok() && catalog.Find(model.name)) reader.Fail(Str("the name \"", model.name, "\" is taken by an earlier vehicle"));
    if (!reader.ok()) {
      engine::Debug::LogError(Str(source, ": vehicle ", i, " skipped: ", reader.error()));
      continue;
    }
    catalog.vehicles_.push_back(std::move(model));
  }
  return catalog;
}

std::vector<const VehicleModel*> VehicleCatalog::OfKind(std::string_view kind) const {
  std::vector<const VehicleModel*> out;
  for (const VehicleModel& v : vehicles_)
    if (v.kind == kind) out.push_back(&v);
  return out;
}

const VehicleModel* VehicleCatalog::Find(std::string_view name) const {
  for (const VehicleModel& v : vehicles_)
    if (v.name == name) return &v;
  return nullptr;
}

}  // namespace vehicle
