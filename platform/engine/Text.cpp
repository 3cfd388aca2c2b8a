/*
 * Turns engine values into text through the ToText overloads. Floating-point scalars take the
 * shortest digits that read back to the same value, while vectors and quaternions print each
 * component with a fixed number of decimals.
 */
#include "platform/engine/Text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {
template <typename F>
std::string Shortest(F v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  // Catches negative zero too, since -0.0 compares equal to 0; to_chars alone would give "-0".
  if (v == 0) return "0";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string Fixed(float v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
  return buf;
}
}  // namespace

std::string ToText(float v) { return Shortest(v); }
std::string ToText(double v) { return Shortest(v); }
std::string ToText(bool v) { return v ? "True" : "False"; }

std::string ToText(const Vector2& v) { return "(" + Fixed(v.x, 2) + ", " + Fixed(v.y, 2) + ")"; }

std::string ToText(const Vector3& v) {
  return "(" + Fixed(v.x, 2) + ", " + Fixed(v.y, 2) + ", " + Fixed(v.z, 2) + ")";
}

std::string ToText(const Quaternion& q) {
  return "(" + Fixed(q.x, 5) + ", " + Fixed(q.y, 5) + ", " + Fixed(q.z, 5) + ", " + Fixed(q.w, 5) + ")";
}

}  // namespace engine
