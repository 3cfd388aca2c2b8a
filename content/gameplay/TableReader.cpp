/*
 * Checks JSON values and copies them out, collecting faults as lines of text instead of throwing
 * or stopping. The keyed readers share one path: Member finds the value, a bad one goes to Fail,
 * and out is written only once the checks have passed. A true result can therefore mean that an
 * optional member was absent, not that out was set. Fail uses the entry name current at the time
 * of the call, so SetEntry has to come before the reads it describes.
 */
#include "content/gameplay/TableReader.h"

#include "platform/engine/Text.h"

#include <cmath>

namespace content {

using engine::Str;

std::optional<TableReader::json> TableReader::Parse(std::string_view text) {
  // With exceptions switched off, malformed text yields a discarded value, which is tested next.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    Fail("", "is not valid JSON");
    return std::nullopt;
  }
  return root;
}

void TableReader::Fail(std::string_view field, std::string_view what) {
  std::string line = file_ + ": ";
  // Empty parts drop out together with their separators. File "a.json", entry "level 3" and field
  // "at" give "a.json: level 3: at is missing"; without entry and field the line is "a.json: is
  // missing".
  if (!entry_.empty()) line += entry_ + ": ";
  if (!field.empty()) line += std::string(field) + " ";
  line += what;
  faults_.push_back(std::move(line));
}

bool TableReader::Object(const json& value, std::string_view field) {
  if (value.is_object()) return true;
  Fail(field, "must be an object { ... }");
  return false;
}

bool TableReader::Array(const json& value, std::string_view field) {
  if (value.is_array()) return true;
  Fail(field, "must be a list [ ... ]");
  return false;
}

// Looks at this object's own keys only; nested objects need their own call.
void TableReader::Known(const json& object, std::string_view prefix, std::initializer_list<std::string_view> known) {
  for (const auto& [key, value] : object.items()) {
    bool found = false;
    for (std::string_view k : known) found = found || k == key;
    if (!found) Fail(Join(prefix, key), "is not a field of this table (a typo?)");
  }
}

// The pointer returned leads into object, so it must not outlive it or be kept across changes to
// it.
const TableReader::json* TableReader::Member(const json& object, std::string_view prefix, const char* key,
                                             bool required) {
  auto it = object.find(key);
  if (it != object.end()) return &*it;
  if (required) Fail(Join(prefix, key), "is missing");
  return nullptr;
}

bool TableReader::Int(const json& object, std::string_view prefix, const char* key, int& out, int lo, int hi,
                      bool required) {
  const json* v = Member(object, prefix, key, required);
  // Member has already reported a missing required value, so no second fault is added here.
  if (!v) return !required;
  // The type test comes first, so get never meets a text or a list; 3.0 is stored as floating
  // point and refused. Comparing as long long matters for wide values: 4294967297 would wrap to 1
  // as a 32-bit int and could pass.
  if (!v->is_number_integer() || v->get<long long>() < lo || v->get<long long>() > hi) {
    Fail(Join(prefix, key), Str("must be a whole number from ", lo, " to ", hi, ", not ", v->dump()));
    return false;
  }
  out = v->get<int>();
  return true;
}

bool TableReader::Number(const json& object, std::string_view prefix, const char* key, float& out, float lo, float hi,
                         bool required) {
  const json* v = Member(object, prefix, key, required);
  if (!v) return !required;
  // The range is tested in double, before the value is narrowed to float. The negated >= would
  // also refuse a NaN, for which a plain < would be false.
  if (!v->is_number() || !(v->get<double>() >= lo) || v->get<double>() > hi) {
    Fail(Join(prefix, key), Str("must be a number from ", lo, " to ", hi, ", not ", v->dump()));
    return false;
  }
  out = v->get<float>();
  return true;
}

bool TableReader::Bool(const json& object, std::string_view prefix, const char* key, bool& out) {
  const json* v = Member(object, prefix, key, false);
  if (!v) return true;
  if (!v->is_boolean()) {
    Fail(Join(prefix, key), Str("must be true or false, not ", v->dump()));
    return false;
  }
  out = v->get<bool>();
  return true;
}

bool TableReader::Text(const json& object, std::string_view prefix, const char* key, std::string& out, bool required) {
  const json* v = Member(object, prefix, key, required);
  if (!v) return !required;
  if (!v->is_string() || v->get_ref<const std::string&>().empty()) {
    Fail(Join(prefix, key), Str("must be a non-empty text, not ", v->dump()));
    return false;
  }
  out = v->get<std::string>();
  return true;
}

bool TableReader::Point(const json& value, std::string_view field, engine::Vector3& out, bool allowHeight) {
  const bool shape = value.is_array() && (value.size() == 2 || (allowHeight && value.size() == 3));
  // Starting from shape keeps the loop from running on a value of the wrong kind or length.
  bool numbers = shape;
  for (size_t i = 0; numbers && i < value.size(); ++i) numbers = value[i].is_number();
  if (!numbers) {
    Fail(field, Str("must be ", allowHeight ? "[x, z] or [x, y, z]" : "[x, z]", " in metres, not ", value.dump()));
    return false;
  }
  // Two numbers are x and z, so [3, 4] becomes (3, 0, 4), while [3, 1, 4] keeps its order.
  if (value.size() == 2)
    out = {value[0].get<float>(), 0.0f, value[1].get<float>()};
  else
    out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
  return true;
}

bool TableReader::PointWithin(const json& object, std::string_view prefix, const char* key, engine::Vector3& out,
                              float half, bool allowHeight, bool required) {
  const json* v = Member(object, prefix, key, required);
  if (!v) return !required;
  const std::string field = Join(prefix, key);
  // A local takes the point first, so one outside the city leaves out untouched.
  engine::Vector3 p;
  if (!Point(*v, field, p, allowHeight)) return false;
  // The limits are inclusive and height is not checked: with half = 50, x = 50 passes and x = 50.5
  // fails.
  if (std::fabs(p.x) > half || std::fabs(p.z) > half) {
    Fail(field, Str("is ", v->dump(), ", outside the city (x and z must lie within ", -half, " to ", half, ")"));
    return false;
  }
  out = p;
  return true;
}

bool TableReader::Size(const json& object, std::string_view prefix, const char* key, engine::Vector3& out, float hi) {
  const json* v = Member(object, prefix, key, false);
  if (!v) return true;
  bool good = v->is_array() && v->size() == 3;
  // The loop ends at the first bad element, and is_number guards each get. Zero is refused here,
  // unlike in Colour.
  for (size_t i = 0; good && i < 3; ++i) good = (*v)[i].is_number() && (*v)[i].get<double>() > 0 && (*v)[i].get<double>() <= hi;
  if (!good) {
    Fail(Join(prefix, key), Str("must be [width, height, length], each above 0 and at most ", hi, ", not ", v->dump()));
    return false;
  }
  out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
  return true;
}

bool TableReader::Colour(const json& object, std::string_view prefix, const char* key, engine::Vector3& out) {
  const json* v = Member(object, prefix, key, false);
  if (!v) return true;
  bool good = v->is_array() && v->size() == 3;
  // Both ends count as valid, so [0, 0, 1] passes and [0, 0, 1.2] fails.
  for (size_t i = 0; good && i < 3; ++i) good = (*v)[i].is_number() && (*v)[i].get<double>() >= 0 && (*v)[i].get<double>() <= 1;
  if (!good) {
    Fail(Join(prefix, key), Str("must be [red, green, blue], each from 0 to 1, not ", v->dump()));
    return false;
  }
  out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
  return true;
}

std::string TableReader::Join(std::string_view prefix, std::string_view key) {
  // A key of the root object gets no leading dot.
  if (prefix.empty()) return std::string(key);
  return Str(prefix, ".", key);
}

std::string TableReader::Index(std::string_view prefix, size_t index) { return Str(prefix, "[", index, "]"); }

}  // namespace content
