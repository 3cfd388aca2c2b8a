// The table reader's typed field readers. Each fault says what the field must be and what it was
// ("must be a whole number in [1, 12], not 2.5"); a Warn reader adds the value that stays.
#include "platform/engine/TableReader.h"

#include <cmath>
#include <limits>

namespace engine {

using json = nlohmann::json;

namespace {
// Turns JSON values into range-checked C++ values and words the fault when one does not fit. A
// keyed reader looks its member up through Member, converts it with the helpers below, and assigns
// the caller's variable only once the whole value has passed, so a fault leaves the earlier value
// in place. Refused values go through Refuse to Report, which keeps the fault and applies the
// policy. A result of true means "no fault", not "value read": an absent optional member also
// gives true.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
// The longest shown value in a fault line; a longer one is cut.
constexpr size_t kShownLength = 60;
// How deep a shown value is written out; deeper lists and objects show as [...] and {...}.
constexpr int kShownDepth = 3;

// A single value as JSON text.
std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// value as JSON text, cut to a bounded depth so a deeply nested value cannot exhaust the stack.
void Write(const json& value, int depth, std::string& out) {
  // Checked on entry and in the loop below, so a huge list stops soon after 60 bytes. One long
  // string can still overshoot, as leaves are written whole; Shown makes the final cut.
  if (out.size() > kShownLength) return;
  if (value.is_array() || value.is_object()) {
    const bool array = value.is_array();
    // With a starting depth of 3, [[[[1]]]] comes out as [[[[...]]]]. An empty list or object
    // needs no descent, so it still shows as [] or {} at depth 0.
    if (depth == 0 && !value.empty()) {
      out += array ? "[...]" : "{...}";
      return;
    }
    out += array ? '[' : '{';
    bool first = true;
    for (auto it = value.begin(); it != value.end() && out.size() <= kShownLength; ++it) {
      if (!first) out += ',';
      first = false;
      if (!array) out += Str(Dump(it.key()), ":");
      Write(*it, depth - 1, out);
    }
    out += array ? ']' : '}';
    return;
  }
  out += Dump(value);
}

// What a Warn reader keeps, as the table would write it.
std::string Kept(float v) { return Str("keeping ", v); }
std::string Kept(double v) { return Str("keeping ", v); }
std::string Kept(int v) { return Str("keeping ", v); }
// Without this overload a bool would be promoted to int and lose its JSON spelling.
std::string Kept(bool v) { return Str("keeping ", v ? "true" : "false"); }
std::string Kept(const std::string& v) { return Str("keeping \"", v, "\""); }
std::string Kept(const Color& c) { return Str("keeping [", c.r, ", ", c.g, ", ", c.b, ", ", c.a, "]"); }
std::string Kept(const Vector3& v) { return Str("keeping [", v.x, ", ", v.y, ", ", v.z, "]"); }
std::string Kept(const std::vector<std::string>& v) { return Str("keeping ", json(v).dump()); }

// "in [lo, hi]", "in (lo, hi]", or "above lo" / "at least lo" without an upper end.
template <typename T>
std::string Interval(T lo, T hi, bool lowOpen) {
  // An infinite upper end means "no limit", so (0, infinity) reads "above 0", while 0 and 1 with a
  // closed lower end read "in [0, 1]".
  if (hi == std::numeric_limits<T>::infinity()) return Str(lowOpen ? "above " : "at least ", lo);
  return Str("in ", lowOpen ? "(" : "[", lo, ", ", hi, "]");
}

// The number value as a T, or nothing when it is no number or lies beyond T's range.
template <typename T>
std::optional<T> AsReal(const json& value) {
  if (!value.is_number()) return std::nullopt;
  const double d = value.get<double>();
  // Tested before the cast, since converting a double beyond float's range is undefined. 1e39 is
  // therefore refused as a float but accepted as a double; the negated form also refuses NaN.
  if (!(std::fabs(d) <= std::numeric_limits<T>::max())) return std::nullopt;
  return static_cast<T>(d);
}

// The integer value, or nothing when it is no integer or lies beyond long long (so it never wraps).
std::optional<long long> AsInteger(const json& value) {
  // The parser stores non-negative integers as unsigned, and is_number_integer is true for those
  // too, so this case has to come first. Otherwise 18446744073709551615 would be converted to a
  // signed value and turn negative.
  if (value.is_number_unsigned()) {
    const auto u = value.get<unsigned long long>();
    if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return std::nullopt;
    return static_cast<long long>(u);
  }
  // The stored type decides, not the value: 3.0 and 1e3 are floating-point numbers in the parser
  // and are refused although they are whole.
  if (!value.is_number_integer()) return std::nullopt;
  return value.get<long long>();
}

// n numbers each within lo..hi (the lower end open when lowOpen) into out.
bool Numbers(const json& value, size_t n, float lo, float hi, bool lowOpen, float* out) {
  // The exact length is settled before any indexing, because reading past the end of a const array
  // is undefined and out has room for n numbers only.
  if (!value.is_array() || value.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    const auto v = AsReal<float>(value[i]);
    if (!v || !(lowOpen ? *v > lo : *v >= lo) || !(*v <= hi)) return false;
    // Written as the loop goes, so a failure at a later item leaves out partly filled. Callers
    // pass a scratch array and copy from it only on success.
    out[i] = *v;
  }
  return true;
}
}  // namespace

std::string TableReader::Shown(const json& value) {
  std::string out;
  Write(value, kShownDepth, out);
  if (out.size() <= kShownLength) return out;
  // Steps back while the first dropped byte is a continuation byte. If a two-byte character fills
  // bytes 59 and 60, the cut moves from 60 to 59 and the whole character goes.
  size_t cut = kShownLength;
  while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;  // not inside a UTF-8 character
  return out.substr(0, cut) + "...";
}

void TableReader::Refuse(std::string_view field, std::string_view allowed, const json& value,
                         std::string_view instead) {
  Report(field, Str("must be ", allowed, ", not ", Shown(value)), instead);
}

// The body sits in this source file, so the template is instantiated here, for float and double
// through the Number overloads. A call from another source file with a new type would not link.
template <typename T>
bool TableReader::Real(const json& object, std::string_view prefix, const char* key, T& out, T lo, T hi, bool lowOpen,
                       bool required) {
  const json* v = Member(object, prefix, key, required);
  // Member has already reported a missing required member, so only the result is left to give:
  // false when required, true when optional.
  if (!v) return !required;
  const auto x = AsReal<T>(*v);
  // The range is tested after narrowing to T, so a limit compares equal to the same number in the
  // table. As a double, 0.1 is slightly below 0.1f and would fail a lower limit of 0.1f.
  if (!x || !(lowOpen ? *x > lo : *x >= lo) || !(*x <= hi)) {
    Refuse(Join(prefix, key), Str("a number ", Interval(lo, hi, lowOpen)), *v, Kept(out));
    return false;
  }
  out = *x;
  return true;
}

bool TableReader::Int(const json& object, std::string_view prefix, const char* key, int& out, int lo, int hi,
                      bool required) {
  const json* v = Member(object, prefix, key, required);
  if (!v) return !required;
  const auto x = AsInteger(*v);
  // Compared as long long, before the cast to int. Casting first would turn 4294967297 into 1 and
  // let it through.
  if (!x || *x < lo || *x > hi) {
    Refuse(Join(prefix, key), Str("a whole number in [", lo, ", ", hi, "]"), *v, Kept(out));
    return false;
  }
  out = static_cast<int>(*x);
  return true;
}

bool TableReader::Number(const json& object, std::string_view prefix, const char* key, float& out, float lo, float hi,
                         bool required) {
  return Real(object, prefix, key, out, lo, hi, false, required);
}

bool TableReader::Number(const json& object, std::string_view prefix, const char* key, double& out, double lo,
                         double hi, bool required) {
  return Real(object, prefix, key, out, lo, hi, false, required);
}

bool TableReader::Bool(const json& object, std::string_view prefix, const char* key, bool& out) {
  const json* v = Member(object, prefix, key, false);
  if (!v) return true;
  if (!v->is_boolean()) {
    Refuse(Join(prefix, key), "true or false", *v, Kept(out));
    return false;
  }
  out = v->get<bool>();
  return true;
}

bool TableReader::Text(const json& object, std::string_view prefix, const char* key, std::string& out, bool required) {
  const json* v = Member(object, prefix, key, required);
  if (!v) return !required;
  // The type test must come first, as get_ref throws when the value is not a string.
  if (!v->is_string() || v->get_ref<const std::string&>().empty()) {
    Refuse(Join(prefix, key), "a non-empty text", *v, Kept(out));
    return false;
  }
  out = v->get<std::string>();
  return true;
}

bool TableReader::Texts(const json& object, std::string_view prefix, const char* key, std::vector<std::string>& out,
                        bool required) {
  const json* v = Member(object, prefix, key, required);
  if (!v) return !required;
  // An empty list passes, since the loop finds nothing wrong, and replaces out with no texts.
  // Colours and Choices refuse an empty list.
  bool good = v->is_array();
  for (size_t i = 0; good && i < v->size(); ++i)
    good = (*v)[i].is_string() && !(*v)[i].get_ref<const std::string&>().empty();
  if (!good) {
    Refuse(Join(prefix, key), "a list of non-empty texts", *v, Kept(out));
    return false;
  }
  out = v->get<std::vector<std::string>>();
  return true;
}

bool TableReader::Link(const json& object, std::string_view prefix, const char* key, std::string& out, bool required) {
  const json* v = Member(object, prefix, key, required);
  if (!v) return !required;
  const std::string_view link = v->is_string() ? std::string_view(v->get_ref<const std::string&>()) : "";
  // Only the start is compared, in lower case: an upper-case scheme is refused, and nothing after
  // the two slashes is checked.
  if (!link.starts_with("https://") && !link.starts_with("http://")) {
    Refuse(Join(prefix, key), "an http or https address", *v, Kept(out));
    return false;
  }
  out = std::string(link);
  return true;
}

// Leaves index alone both on a fault and when the member is absent, yet returns true for the
// latter. Callers therefore preset index to names.size() and take a smaller result as "a name was
// found".
bool TableReader::Pick(const json& object, std::string_view prefix, const char* key,
                       std::span<const std::string_view> names, std::string_view kept, size_t& index) {
  const json* v = Member(object, prefix, key, false);
  if (!v) return true;
  for (size_t i = 0; v->is_string() && i < names.size(); ++i)
    if (names[i] == v->get_ref<const std::string&>()) {
      index = i;
      return true;
    }
  std::string list;
  for (std::string_view n : names) list += Str(list.empty() ? "" : ", ", "\"", n, "\"");
  // An empty kept means the current value has no name in the list, so there is none to show.
  Refuse(Join(prefix, key), Str("one of ", list), *v, kept.empty() ? "ignored" : Str("keeping \"", kept, "\""));
  return false;
}

bool TableReader::Range(const json& object, std::string_view prefix, const char* key, float& lo, float& hi, float least,
                        float most, bool required) {
  const json* v = Member(object, prefix, key, required);
  if (!v) return !required;
  float pair[2];
  const bool numbers = Numbers(*v, 2, -kUnbounded, kUnbounded, false, pair);
  // Ordering comes before the limits, so two comparisons cover both ends. Within [0, 10], [5, 2]
  // gives lo 2 and hi 5, while [12, 3] becomes [3, 12] and is refused.
  if (numbers && pair[0] > pair[1]) std::swap(pair[0], pair[1]);
  if (!numbers || !(pair[0] >= least && pair[1] <= most)) {
    Refuse(Join(prefix, key), Str("[low, high] in [", least, ", ", most, "]"), *v, Str("keeping [", lo, ", ", hi, "]"));
    return false;
  }
  lo = pair[0];
  hi = pair[1];
  return true;
}

bool TableReader::Colour(const json& object, std::string_view prefix, const char* key, Color& out, bool alpha) {
  const json* v = Member(object, prefix, key, false);
  if (!v) return true;
  // Starts from out so that the three-number form keeps the alpha: [1, 0, 0] over an alpha of 0.5
  // gives {1, 0, 0, 0.5}. The length must match exactly, so four numbers are refused when alpha is
  // false.
  float c[4] = {out.r, out.g, out.b, out.a};
  if (!Numbers(*v, alpha ? 4 : 3, 0, 1, false, c)) {
    Refuse(Join(prefix, key),
           alpha ? "[red, green, blue, alpha], each in [0, 1]" : "[red, green, blue], each in [0, 1]", *v, Kept(out));
    return false;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

bool TableReader::Colours(const json& object, std::string_view prefix, const char* key, std::vector<Color>& out) {
  const json* v = Member(object, prefix, key, false);
  if (!v) return true;
  // A value that is not a list gives size 0 and so meets the same fault as an empty list.
  std::vector<Color> colours(v->is_array() ? v->size() : 0);
  bool ok = !colours.empty();
  for (size_t i = 0; ok && i < colours.size(); ++i) {
    float c[4];
    ok = Numbers((*v)[i], 4, 0, 1, false, c);
    colours[i] = {c[0], c[1], c[2], c[3]};
  }
  if (!ok) {
    Refuse(Join(prefix, key), "a non-empty list of [red, green, blue, alpha], each in [0, 1]", *v, "ignored");
    return false;
  }
  out = std::move(colours);
  return true;
}

bool TableReader::Choices(const json& object, std::string_view prefix, const char* key, std::vector<int>& out,
                          std::span<const std::string_view> names) {
  const json* v = Member(object, prefix, key, false);
  if (!v) return true;
  std::vector<int> picked;
  for (size_t i = 0; v->is_array() && i < v->size(); ++i)
    for (size_t n = 0; n < names.size(); ++n)
      if ((*v)[i].is_string() && names[n] == (*v)[i].get_ref<const std::string&>()) picked.push_back(static_cast<int>(n));
  // An unmatched item adds nothing to picked, so a shorter result reveals it: ["b", "x"] against a
  // and b gives one position for two items. This count needs names to be distinct. Order and
  // repeats survive, so ["b", "a", "b"] gives 1, 0, 1.
  if (!v->is_array() || v->empty() || picked.size() != v->size()) {
    std::string list;
    for (std::string_view n : names) list += Str(list.empty() ? "" : ", ", "\"", n, "\"");
    Refuse(Join(prefix, key), Str("a non-empty list of ", list), *v, "ignored");
    return false;
  }
  out = std::move(picked);
  return true;
}

bool TableReader::Colour(const json& object, std::string_view prefix, const char* key, Vector3& out) {
  // The alpha of 1 only fills the fourth slot and is dropped again. When the member is absent, c
  // still holds out's own numbers, so the assignment below changes nothing.
  Color c{out.x, out.y, out.z, 1};
  if (!Colour(object, prefix, key, c, false)) return false;
  out = {c.r, c.g, c.b};
  return true;
}

bool TableReader::SizeOf(const json& object, std::string_view prefix, const char* key, Vector3& out, float hi,
                         std::string_view shape) {
  const json* v = Member(object, prefix, key, false);
  if (!v) return true;
  float s[3];
  // The lower end is open, so a size of 0 is refused. An infinite hi still admits only finite
  // floats.
  if (!Numbers(*v, 3, 0, hi, true, s)) {
    Refuse(Join(prefix, key), Str(shape, ", each ", Interval(0.0f, hi, true)), *v, Kept(out));
    return false;
  }
  out = {s[0], s[1], s[2]};
  return true;
}

bool TableReader::Size(const json& object, std::string_view prefix, const char* key, Vector3& out, float hi) {
  return SizeOf(object, prefix, key, out, hi, "[width, height, length]");
}

bool TableReader::Point(const json& value, std::string_view field, Vector3& out, bool allowHeight) {
  return PointWithin(value, field, out, kUnbounded, allowHeight);
}

bool TableReader::PointWithin(const json& value, std::string_view field, Vector3& out, float half, bool allowHeight) {
  const size_t n = value.is_array() ? value.size() : 0;
  float p[3];
  // The length test guards what follows: p holds three numbers, and p[n - 1] needs n of at least
  // 1. That last number is z in both forms, so [10, -20] becomes (10, 0, -20) and [10, 3, -20]
  // keeps its height. Only x and z are held to half; height is not.
  const bool good = (n == 2 || (allowHeight && n == 3)) && Numbers(value, n, -kUnbounded, kUnbounded, false, p) &&
                    std::fabs(p[0]) <= half && std::fabs(p[n - 1]) <= half;
  if (!good) {
    std::string allowed = Str(allowHeight ? "[x, z] or [x, y, z]" : "[x, z]", " in metres");
    // Point passes infinity as half, which admits any finite position and drops this clause.
    if (half != kUnbounded) allowed += Str(", x and z in [", -half, ", ", half, "]");
    Refuse(field, allowed, value, Kept(out));
    return false;
  }
  out = {p[0], n == 3 ? p[1] : 0.0f, p[n - 1]};
  return true;
}

bool TableReader::PointWithin(const json& object, std::string_view prefix, const char* key, Vector3& out, float half,
                              bool allowHeight, bool required) {
  const json* v = Member(object, prefix, key, required);
  if (!v) return !required;
  return PointWithin(*v, Join(prefix, key), out, half, allowHeight);
}

// Unlike the prefixed Number, the lower end is open unless inclusive is set: with lo 0, this form
// refuses 0 by default.
bool TableReader::Number(const json& object, const char* key, float& out, float lo, float hi, bool inclusive) {
  return Real(object, "", key, out, lo, hi, !inclusive, false);
}

bool TableReader::Integer(const json& object, const char* key, int& out, int lo, int hi) {
  return Int(object, "", key, out, lo, hi, false);
}

bool TableReader::Size(const json& object, const char* key, Vector3& out, std::string_view shape) {
  return SizeOf(object, "", key, out, kUnbounded, shape);
}

bool TableReader::Choice(const json& object, const char* key, int& index, std::span<const std::string_view> names) {
  // One past the last position stands for "nothing picked", so an absent member leaves index as it
  // was, even at a value outside names such as -1.
  size_t picked = names.size();
  const std::string_view kept =
      index >= 0 && static_cast<size_t>(index) < names.size() ? names[static_cast<size_t>(index)] : std::string_view{};
  if (!Pick(object, "", key, names, kept, picked)) return false;
  if (picked < names.size()) index = static_cast<int>(picked);
  return true;
}

}  // namespace engine
