/*
 * Each field reader looks up one key in a JSON object, checks its type and range, and writes the
 * output only when the value passes, so an absent or faulty field leaves the caller's default in
 * place. A fault goes to Fail and does not stop later reads, so a caller can read several fields
 * and check ok() once afterwards.
 */
#include "platform/engine/TableEntryReader.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

using nlohmann::json;

void TableEntryReader::Fail(std::string_view what) {
  if (ok()) error_ = std::string(what);
}

// source_ and entryKind_ are views, so the strings given to the constructor must outlive the
// reader.
std::string TableEntryReader::Where() const { return Str(source_, ": ", entryKind_, " ", index_); }

void TableEntryReader::KnownKeys(const json& object, std::string_view block,
                                 std::initializer_list<std::string_view> keys) {
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (std::string_view k : keys) known = known || k == key;
    // Only a warning: ok() is unaffected. With block "body." and key "widht" the log names
    // 'body.widht'.
    if (!known) Debug::LogWarning(Str(Where(), ": unknown field '", block, key, "' ignored"));
  }
}

void TableEntryReader::Number(const json& object, const char* key, float& out, float lo, float hi, bool inclusive) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_number()) return Fail(Str("'", key, "' must be a number"));
  const float v = it->get<float>();
  // The lower bound is tested as a negation so that NaN fails too. With lo 0 and hi 10, a value of
  // 0 passes only when inclusive; otherwise the message shows the range as (0, 10].
  if (!(inclusive ? v >= lo : v > lo) || v > hi)
    return Fail(Str("'", key, "' is ", v, ", outside ", inclusive ? "[" : "(", lo, ", ", hi, "]"));
  out = v;
}

void TableEntryReader::Integer(const json& object, const char* key, int& out, int lo, int hi) {
  auto it = object.find(key);
  if (it == object.end()) return;
  // The library stores 3.0 as floating point, so it is refused here even though its value is
  // whole.
  if (!it->is_number_integer()) return Fail(Str("'", key, "' must be an integer"));
  const auto v = it->get<long long>();
  // Compared as long long before the cast, so 3000000000 is reported as out of range instead of
  // being narrowed to int first.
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

void TableEntryReader::TextList(const json& object, const char* key, std::vector<std::string>& out) {
  auto it = object.find(key);
  if (it == object.end()) return;
  const auto good = [](const json& v) { return v.is_string() && !v.get_ref<const std::string&>().empty(); };
  if (!it->is_array() || !std::all_of(it->begin(), it->end(), good))
    return Fail(Str("'", key, "' must be an array of non-empty strings"));
  out = it->get<std::vector<std::string>>();
}

void TableEntryReader::Size(const json& object, const char* key, Vector3& out, std::string_view shape) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_array() || it->size() != 3) return Fail(Str("'", key, "' must be ", shape));
  // Filled apart from out, so a bad third number cannot leave a half-written size.
  Vector3 v;
  for (int i = 0; i < 3; ++i) {
    const json& c = (*it)[i];
    if (!c.is_number() || !(c.get<float>() > 0)) return Fail(Str("'", key, "' needs three positive numbers"));
    v[i] = c.get<float>();
  }
  out = v;
}

void TableEntryReader::Colour(const json& object, const char* key, Color& out) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_array() || it->size() != 4) return Fail(Str("'", key, "' must be [red, green, blue, alpha]"));
  float c[4];
  for (int i = 0; i < 4; ++i) {
    const json& v = (*it)[i];
    if (!v.is_number() || v.get<float>() < 0 || v.get<float>() > 1)
      return Fail(Str("'", key, "' needs four numbers in [0, 1]"));
    c[i] = v.get<float>();
  }
  out = {c[0], c[1], c[2], c[3]};
}

const json* TableEntryReader::Block(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) return nullptr;
  if (!it->is_object()) {
    Fail(Str("'", key, "' must be an object"));
    return nullptr;
  }
  // Points into object, so it is valid only while that JSON stays alive and unchanged.
  return &*it;
}

// The names are compared in list order and index gets the position: with low, mid and high, "mid"
// stores 1. Without a match index keeps its value and the fault lists the accepted names.
void TableEntryReader::Choice(const json& object, const char* key, int& index,
                              std::initializer_list<std::string_view> names) {
  auto it = object.find(key);
  if (it == object.end()) return;
  const std::string v = it->is_string() ? it->get<std::string>() : "";
  int i = 0;
  for (std::string_view n : names) {
    if (n == v) {
      index = i;
      return;
    }
    ++i;
  }
  std::string list;
  i = 0;
  for (std::string_view n : names) list += Str(i++ == 0 ? "" : ", ", "\"", n, "\"");
  Fail(Str("'", key, "' must be one of ", list));
}

}  // namespace engine
