#pragma once
// Small routines on base-2 digits and int arrays, used to read the genome.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace crowd {

/// Static routines for base-2 values.
class Utils {
 public:
  /// The value of a text of base-2 digits, last character least significant; characters other
  /// than '1' add nothing; −1 for an absent text. Arithmetic is 32-bit, so digits past the 32nd add nothing.
  static int binaryValue(std::optional<std::string_view> s);
  /// The characters of s1 in reverse order.
  static std::string reverse(std::string_view s1);
  /// Sum of 2^i over the positions i holding 1 (position 0 least significant); −1 for an absent array.
  static int convertFromBinaryValue(std::optional<std::span<const int>> s);
  /// str with the character at id replaced by the whole text ch; empty when id lies outside str.
  static std::string replaceChar(std::string_view str, int id, std::string_view ch);
  /// True when both arrays have the same length and the same elements.
  static bool arrayCompare(std::span<const int> a, std::span<const int> b);
};

}  // namespace crowd
