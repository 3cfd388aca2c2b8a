/*
 * Reads fields out of a parsed JSON object under one rule: an absent key leaves the output alone
 * without a word, a value of the wrong type or range leaves it alone with a warning, and only a
 * good value is assigned. Callers therefore put the default into the output before the call. Load
 * supplies the object, and Block steps into nested ones.
 */
#include "platform/adsdk/TableReader.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/Text.h"

namespace adsdk {

using nlohmann::json;
using engine::Str;

std::optional<json> TableReader::Load(std::string_view file, std::string_view fallback) {
  const auto text = engine::Files::ReadAllText(engine::Application::dataPath() / file);
  if (!text) {
    engine::Debug::LogWarning(Str(file, ": cannot be read; using ", fallback));
    return std::nullopt;
  }
  // With exceptions off, malformed text gives a discarded value, which is not an object either, so
  // syntax errors end in the warning below.
  json object = json::parse(*text, nullptr, false);
  if (!object.is_object()) {
    engine::Debug::LogWarning(Str(file, ": not a JSON object; using ", fallback));
    return std::nullopt;
  }
  return object;
}

void TableReader::Warn(std::string_view key, std::string_view problem) const {
  engine::Debug::LogWarning(Str(file_, ": ", entry_, ": '", key, "' ", problem));
}

// Only reports: an unknown key stays in the object.
void TableReader::KnownKeys(const json& object, std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (std::string_view k : keys) known = known || k == key;
    if (!known) Warn(key, "is not a known field; ignored");
  }
}

// Goes through the double overload; a float survives the trip to double and back unchanged, so a
// refused field keeps its exact default.
void TableReader::Number(const json& object, const char* key, float& out, float lo, float hi) const {
  double wide = out;
  Number(object, key, wide, lo, hi);
  out = static_cast<float>(wide);
}

void TableReader::Number(const json& object, const char* key, double& out, double lo, double hi) const {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_number()) return Warn(key, Str("must be a number; keeping ", out));
  const double v = it->get<double>();
  // Both bounds are allowed: in [0, 1] a 1 is taken and 1.5 is refused.
  if (v < lo || v > hi) return Warn(key, Str("is ", v, ", outside [", lo, ", ", hi, "]; keeping ", out));
  out = v;
}

void TableReader::Integer(const json& object, const char* key, int& out, int lo, int hi) const {
  auto it = object.find(key);
  if (it == object.end()) return;
  // Refuses 3.0 too, as the parser stores it as a floating-point number.
  if (!it->is_number_integer()) return Warn(key, Str("must be a whole number; keeping ", out));
  // Read wide so that 5000000000 fails the range check instead of being cut down to an int first.
  const auto v = it->get<long long>();
  if (v < lo || v > hi) return Warn(key, Str("is ", v, ", outside [", lo, ", ", hi, "]; keeping ", out));
  out = static_cast<int>(v);
}

void TableReader::Bool(const json& object, const char* key, bool& out) const {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_boolean()) return Warn(key, Str("must be true or false; keeping ", out ? "true" : "false"));
  out = it->get<bool>();
}

void TableReader::Text(const json& object, const char* key, std::string& out, bool allowEmpty) const {
  auto it = object.find(key);
  if (it == object.end()) return;
  // The type test must come first, because get_ref throws on a value that is not a string.
  if (!it->is_string() || (!allowEmpty && it->get_ref<const std::string&>().empty()))
    return Warn(key, Str("must be a", allowEmpty ? "" : " non-empty", " string; keeping \"", out, "\""));
  out = it->get<std::string>();
}

const json* TableReader::Block(const json& object, const char* key) const {
  auto it = object.find(key);
  if (it == object.end()) return nullptr;
  if (!it->is_object()) {
    Warn(key, "must be an object; its defaults are used");
    return nullptr;
  }
  // Points into object, so it is valid only while object lives and is not changed.
  return &*it;
}

}  // namespace adsdk
