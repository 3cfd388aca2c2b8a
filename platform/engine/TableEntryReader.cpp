#include "platform/engine/TableEntryReader.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

void TableEntryReader::Fail(std::string_view what) {
  if (ok()) error_ = std::string(what);
}

std::string TableEntryReader::Where() const { return Str(source_, ": ", entryKind_, " ", index_); }

void TableEntryReader::KnownKeys(const json& object, std::string_view block,
                                 std::initializer_list<std::string_view> keys) {
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (std::string_view k : keys) known = known || k == key;
    if (!known) Debug::LogWarning(Str(Where(), ": unknown field '", block, key, "' ignored"));
  }
}

void TableEntryReader::Number(const json& object, const char* key, float& out, float lo, float hi, bool inclusive) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_number()) return Fail(Str("'", key, "' must be a number"));
  const float v = it->get<float>();
  if (!(inclusive ? v >= lo : v > lo) || v > hi)
    return Fail(Str("'", key, "' is ", v, ", outside ", inclusive ? "[" : "(", lo, ", ", hi, "]"));
  out = v;
}

void TableEntryReader::Integer(const json& object, const char* key, int& out, int lo, int hi) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_number_integer()) return Fail(Str("'", key, "' must be an integer"));
  const auto v = it->get<long long>();
  if (v < lo || v > hi) return Fail(Str("'", key, "' is ", v, ", outside [", lo, ", ", hi, "]"));
  out = static_cast<int>(v);
}

void TableEntryReader::Bool(const json& object, const char* key, bool& out) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_boolean()) return Fail(Str("'", key, "' must be true or false"));
  out = it->get<bool>();
}

void TableEntryReader::Text(const json& object, const char* key, std::string& out, bool required) {
  auto it = object.find(key);
  if (it == object.end()) {
    if (required) Fail(Str("'", key, "' is missing"));
    return;
  }
  if (!it->is_string() || it->get_ref<const std::string&>().empty())
    return Fail(Str("'", key, "' must be a non-empty string"));
  out = it->get<std::string>();
}

void TableEntryReader::Size(const json& object, const char* key, Vector3& out, std::string_view shape) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_array() || it->size() != 3) return Fail(Str("'", key, "' must be ", shape));
  Vector3 v;
  for (int i = 0; i < 3; ++i) {
    const json& c = (*it)[i];
    if (!c.is_number() || !(c.get<float>() > 0)) return Fail(Str("'", key, "' needs three positive numbers"));
    v[i] = c.get<float>();
  }
  out = v;
}

namespace {
// Reads a colour from [red, green, blue, alpha] in [0, 1]; the fault when value is not one, else null.
const char* ReadColour(const json& value, Color& out) {
  if (!value.is_array() || value.size() != 4) return "must be [red, green, blue, alpha]";
  float c[4];
  for (int i = 0; i < 4; ++i) {
    const json& v = value[i];
    if (!v.is_number() || v.get<float>() < 0 || v.get<float>() > 1) return "needs four numbers in [0, 1]";
    c[i] = v.get<float>();
  }
  out = {c[0], c[1], c[2], c[3]};
  return nullptr;
}
}  // namespace

void TableEntryReader::Colour(const json& object, const char* key, Color& out) {
  auto it = object.find(key);
  if (it == object.end()) return;
  Color c;
  if (const char* fault = ReadColour(*it, c)) return Fail(Str("'", key, "' ", fault));
  out = c;
}

void TableEntryReader::Colours(const json& object, const char* key, std::vector<Color>& out) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_array() || it->empty()) return Fail(Str("'", key, "' must be a non-empty array of colours"));
  std::vector<Color> colours(it->size());
  for (size_t i = 0; i < it->size(); ++i)
    if (const char* fault = ReadColour((*it)[i], colours[i])) return Fail(Str("'", key, "' colour ", i, " ", fault));
  out = std::move(colours);
}

void TableEntryReader::Range(const json& object, const char* key, float& lo, float& hi, float min, float max) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    return Fail(Str("'", key, "' must be [lowest, highest]"));
  const float a = (*it)[0].get<float>(), b = (*it)[1].get<float>();
  if (a < min || b > max || a > b) return Fail(Str("'", key, "' must lie in [", min, ", ", max, "], lowest first"));
  lo = a;
  hi = b;
}

const json* TableEntryReader::Block(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) return nullptr;
  if (!it->is_object()) {
    Fail(Str("'", key, "' must be an object"));
    return nullptr;
  }
  return &*it;
}

int TableEntryReader::IndexOf(const json& value, const char* key, std::span<const std::string_view> names) {
  const std::string v = value.is_string() ? value.get<std::string>() : "";
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == v) return static_cast<int>(i);
  std::string list;
  for (size_t i = 0; i < names.size(); ++i) list += Str(i == 0 ? "" : ", ", "\"", names[i], "\"");
  Fail(Str("'", key, "' must be one of ", list));
  return -1;
}

void TableEntryReader::Choice(const json& object, const char* key, int& index,
                              std::initializer_list<std::string_view> names) {
  Choice(object, key, index, std::span<const std::string_view>(names.begin(), names.size()));
}

void TableEntryReader::Choice(const json& object, const char* key, int& index,
                              std::span<const std::string_view> names) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (const int i = IndexOf(*it, key, names); i >= 0) index = i;
}

void TableEntryReader::Choices(const json& object, const char* key, std::vector<int>& indices,
                               std::span<const std::string_view> names) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_array() || it->empty()) return Fail(Str("'", key, "' must be a non-empty array of names"));
  std::vector<int> found;
  for (const json& v : *it) {
    const int i = IndexOf(v, key, names);
    if (i < 0) return;
    found.push_back(i);
  }
  indices = std::move(found);
}

}  // namespace engine
