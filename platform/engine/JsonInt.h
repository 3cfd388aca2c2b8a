#pragma once
// Reading a JSON integer into an int without wrapping: the JSON library holds any integer in 64
// bits and narrows it to int by truncation, so 99999999999 would read as 1215752191.
#include <climits>
#include <cstdint>

namespace engine {

/// True when v is a JSON integer that an int holds (nlohmann::json or ordered_json).
template <typename Json>
bool FitsInt(const Json& v) {
  if (!v.is_number_integer()) return false;
  if (v.is_number_unsigned()) return v.template get<uint64_t>() <= static_cast<uint64_t>(INT_MAX);
  const int64_t n = v.template get<int64_t>();
  return n >= INT_MIN && n <= INT_MAX;
}

}  // namespace engine
