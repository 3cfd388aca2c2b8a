/*
 * Converts digit sequences to ints and offers small text and array helpers. The two converters
 * start from opposite ends: the text "011" is 3, while the array {0, 1, 1} is 6. Both sum in
 * uint32_t, so a set 32nd digit gives a negative int.
 */
#include "crowd/minds/Utils.h"

#include <algorithm>
#include <cstdint>

namespace crowd {

namespace {
// 2^k in 32-bit arithmetic: 0 once k passes the word.
uint32_t Bit(size_t k) { return k < 32 ? uint32_t{1} << k : 0u; }
}  // namespace

int Utils::binaryValue(std::optional<std::string_view> s) {
  if (!s) return -1;
  uint32_t sum = 0;
  const size_t n = s->size();
  for (size_t k = 0; k < n; ++k)
    if ((*s)[n - 1 - k] == '1') sum += Bit(k);
  return static_cast<int>(sum);
}

std::string Utils::reverse(std::string_view s1) { return std::string(s1.rbegin(), s1.rend()); }

int Utils::convertFromBinaryValue(std::optional<std::span<const int>> s) {
  if (!s) return -1;
  uint32_t sum = 0;
  for (size_t i = 0; i < s->size(); ++i)
    if ((*s)[i] == 1) sum += Bit(i);
  return static_cast<int>(sum);
}

std::string Utils::replaceChar(std::string_view str, int id, std::string_view ch) {
  // The sign is tested before the cast, which would turn a negative id into a huge index.
  if (id < 0 || static_cast<size_t>(id) >= str.size()) return {};
  std::string out(str.substr(0, static_cast<size_t>(id)));
  out += ch;
  // For the last character this substr starts at the text's size, which is allowed and gives an
  // empty tail.
  out += str.substr(static_cast<size_t>(id) + 1);
  return out;
}

bool Utils::arrayCompare(std::span<const int> a, std::span<const int> b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace crowd
