/*
 * Opens JSON tables and copies their fields into the caller's variables. Each reader follows one
 * pattern: look the key up, return silently if it is missing, log a fault if its value is unfit,
 * and assign only once the whole value has passed. The caller's variable must therefore hold its
 * default before the call.
 */
#include "content/scenes/TableReader.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/Text.h"

namespace content {

using nlohmann::json;

std::optional<json> TableReader::Open(const std::string& file) {
  const auto text = engine::Files::ReadAllText(engine::Application::dataPath() / file);
  if (!text) {
    engine::Debug::LogWarning(engine::Str("Cannot read ", file));
    return std::nullopt;
  }
  // The false turns parse exceptions off: malformed text gives a discarded value, which is not an
  // object, so the next check catches it along with arrays and bare values.
  json table = json::parse(*text, nullptr, false);
  if (!table.is_object()) {
    engine::Debug::LogWarning(engine::Str(file, " is not a JSON object"));
    return std::nullopt;
  }
  return table;
}

// File "a.json" and entry "Town" give "a.json: Town: 'cars' ...". It returns void, which lets the
// readers log and leave in one return statement.
void TableReader::Fault(std::string_view key, std::string_view what) const {
  engine::Debug::LogWarning(engine::Str(file_, ": ", entry_, ": '", key, "' ", what));
}

void TableReader::KnownKeys(const json& object, std::initializer_list<std::string_view> keys) const {
  // Only the object's own keys are compared; the fields of a nested object need a call of their
  // own.
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (std::string_view k : keys) known = known || k == key;
    if (!known) Fault(key, "is not a known field; ignored");
  }
}

void TableReader::Read(const json& object, const char* key, int& out, int lo, int hi) const {
  auto it = object.find(key);
  if (it == object.end()) return;
  // A whole number written as 3.0 is refused too, since the parser stores it as floating point.
  if (!it->is_number_integer()) return Fault(key, engine::Str("must be an integer; keeping ", out));
  // Taken as long long so that a value too big for int, such as 3000000000, meets the bounds check
  // before it is narrowed.
  const auto v = it->get<long long>();
  if (v < lo || v > hi) return Fault(key, engine::Str("is ", v, ", outside [", lo, ", ", hi, "]; keeping ", out));
  out = static_cast<int>(v);
}

void TableReader::Read(const json& object, const char* key, float& out, float lo, float hi) const {
  auto it = object.find(key);
  if (it == object.end()) return;
  // Integers pass as well, so 28 and 28.0 read alike.
  if (!it->is_number()) return Fault(key, engine::Str("must be a number; keeping ", out));
  const float v = it->get<float>();
  if (!(v >= lo && v <= hi)) return Fault(key, engine::Str("is ", v, ", outside [", lo, ", ", hi, "]; keeping ", out));
  out = v;
}

void TableReader::Read(const json& object, const char* key, std::string& out) const {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_string() || it->get_ref<const std::string&>().empty()) return Fault(key, "must be a non-empty text");
  out = it->get<std::string>();
}

void TableReader::Read(const json& object, const char* key, engine::Color& out) const {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_array() || it->size() != 3) return Fault(key, "must be a colour [r, g, b]");
  // Filled as a copy, so a bad third component cannot leave out half changed; the alpha stays as
  // it was.
  engine::Color c = out;
  float* channel[] = {&c.r, &c.g, &c.b};
  for (size_t i = 0; i < 3; ++i) {
    const json& v = (*it)[i];
    if (!v.is_number() || v.get<float>() < 0 || v.get<float>() > 1)
      return Fault(key, "needs three numbers in [0, 1]");
    *channel[i] = v.get<float>();
  }
  out = c;
}

void TableReader::Read(const json& object, const char* key, std::vector<std::string>& out) const {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_array()) return Fault(key, "must be a list of texts");
  // Gathered aside for the same reason: one bad element keeps the whole old list. An empty list is
  // accepted and clears out.
  std::vector<std::string> texts;
  for (const json& v : *it) {
    if (!v.is_string() || v.get_ref<const std::string&>().empty()) return Fault(key, "must hold non-empty texts only");
    texts.push_back(v.get<std::string>());
  }
  out = std::move(texts);
}

void TableReader::ReadRange(const json& object, const char* key, float& lo, float& hi, float least,
                            float most) const {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    return Fault(key, "must be a range [low, high]");
  float a = (*it)[0].get<float>(), b = (*it)[1].get<float>();
  // [24, 6] is read as 6 to 24. Once the two are in order, checking a against least and b against
  // most covers both ends.
  if (a > b) std::swap(a, b);
  if (!(a >= least && b <= most)) return Fault(key, engine::Str("must lie within [", least, ", ", most, "]"));
  lo = a;
  hi = b;
}

}  // namespace content
