/*
 * Loads a JSON table once, in the constructor, and reads its fields through checks. The field
 * readers take the same path: look the key up, return quietly if it is absent, warn and leave out
 * alone if the value is unfit, and assign last. A caller therefore puts its defaults in the
 * variables first and reads over them.
 */
#include "content/scenes/DataFile.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/Text.h"

namespace content {

using engine::Str;
using nlohmann::json;

DataFile::DataFile(std::string_view name) : name_(Str("data/", name)) {
  const auto text = engine::Files::ReadAllText(engine::Application::dataPath() / name_);
  if (!text) {
    engine::Debug::LogWarning(Str(name_, ": cannot be read; its values stay as built in"));
    return;
  }
  // The false turns parse exceptions off. Malformed text then gives a discarded value, which is no
  // object, so the one check below covers both bad syntax and a wrong top level such as an array.
  json parsed = json::parse(*text, nullptr, false);
  if (!parsed.is_object()) {
    engine::Debug::LogWarning(Str(name_, ": is not a JSON object; its values stay as built in"));
    return;
  }
  root_ = std::move(parsed);
}

void DataFile::Warn(std::string_view where, std::string_view fault) const {
  engine::Debug::LogWarning(Str(name_, ": ", where, where.empty() ? "" : ": ", fault));
}

void DataFile::KnownKeys(const json& object, std::string_view where,
                         std::initializer_list<std::string_view> keys) const {
  // items() on an array would give its indices as keys, and each would be reported as unknown.
  if (!object.is_object()) return;
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (std::string_view k : keys) known = known || k == key;
    if (!known) Warn(where, Str("unknown field '", key, "' ignored"));
  }
}

void DataFile::Number(const json& object, std::string_view where, const char* key, float& out, float lo,
                      float hi) const {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_number()) return Warn(where, Str("'", key, "' must be a number; keeping ", out));
  const float v = it->get<float>();
  // Both bounds are allowed values.
  if (v < lo || v > hi) return Warn(where, Str("'", key, "' is ", v, ", outside [", lo, ", ", hi, "]; keeping ", out));
  out = v;
}

void DataFile::Integer(const json& object, std::string_view where, const char* key, int& out, int lo, int hi) const {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_number_integer()) return Warn(where, Str("'", key, "' must be an integer; keeping ", out));
  // Read wide, so that 4294967297 fails the range test instead of wrapping to 1 in an int.
  const auto v = it->get<long long>();
  if (v < lo || v > hi) return Warn(where, Str("'", key, "' is ", v, ", outside [", lo, ", ", hi, "]; keeping ", out));
  out = static_cast<int>(v);
}

void DataFile::Text(const json& object, std::string_view where, const char* key, std::string& out) const {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_string() || it->get_ref<const std::string&>().empty())
    return Warn(where, Str("'", key, "' must be a non-empty string"));
  out = it->get<std::string>();
}

void DataFile::Link(const json& object, std::string_view where, const char* key, std::string& out) const {
  // Text fills this local, not out, so an address with the wrong scheme cannot overwrite the
  // caller's value. It stays empty when Text found nothing usable and, where due, has already
  // warned.
  std::string link;
  Text(object, where, key, link);
  if (link.empty()) return;
  // Searching backwards from position 0 tests the start only; the match is case-sensitive.
  if (link.rfind("https://", 0) != 0 && link.rfind("http://", 0) != 0)
    return Warn(where, Str("'", key, "' must be an http or https address"));
  out = std::move(link);
}

const json& DataFile::Array(const json& object, std::string_view where, const char* key) const {
  // Static, so the returned reference outlives the call. The array returned at the end belongs to
  // object and is valid only as long as that is.
  static const json kEmpty = json::array();
  auto it = object.find(key);
  if (it == object.end()) return kEmpty;
  if (!it->is_array()) {
    Warn(where, Str("'", key, "' must be an array"));
    return kEmpty;
  }
  return *it;
}

}  // namespace content
