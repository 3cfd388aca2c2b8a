#pragma once
// Values turned into text the way the game prints them: integers in decimal, floats in the
// shortest form that reads back (7, 7.9, 0.5151), booleans True/False, vectors (x, y, z).
#include "platform/engine/Math.h"

#include <concepts>
#include <string>
#include <string_view>

namespace engine {

/// Shortest round-trip text of a float ("7", "7.9", "0.5151").
std::string ToText(float v);
/// Shortest round-trip text of a double.
std::string ToText(double v);
/// "True" or "False".
std::string ToText(bool v);
/// A vector as "(x, y)" with two decimals per component.
std::string ToText(const Vector2& v);
/// A vector as "(x, y, z)" with two decimals per component.
std::string ToText(const Vector3& v);
/// A quaternion as "(x, y, z, w)" with five decimals per component.
std::string ToText(const Quaternion& q);
/// Decimal text of an integer.
template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>)
std::string ToText(T v) { return std::to_string(v); }
/// A character as itself.
inline std::string ToText(char c) { return std::string(1, c); }
/// Text passes through.
inline std::string ToText(std::string_view s) { return std::string(s); }
inline std::string ToText(const std::string& s) { return s; }
inline std::string ToText(const char* s) { return s ? std::string(s) : std::string(); }

/// Concatenates values as text, the way the game's log lines and labels are built.
template <typename... Args>
std::string Str(const Args&... args) {
  std::string out;
  (out += ... += ToText(args));
  return out;
}

}  // namespace engine
