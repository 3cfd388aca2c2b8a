/*
 * A plain value type of four floats, with named constants usable at compile time; nothing here
 * clamps a component to its range.
 */
#pragma once
// RGBA colour with components in [0, 1].

namespace engine {

/// An RGBA colour.
struct Color {
  // Defaults to opaque black, unlike Clear, whose alpha is 0.
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  // Compares all four floats exactly, without tolerance.
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
