#pragma once
// What a game may tell the SDK about its player for targeting: a gender, and custom filters of
// a few value types.
#include <string>
#include <string_view>
#include <variant>

namespace adsdk {

/// The player's gender as a targeting filter.
enum class Gender { Other, Male, Female };

/// The value of a custom filter.
using FilterValue = std::variant<bool, int, double, std::string>;

/// The gender's name in call records ("male").
std::string_view ToText(Gender gender);
/// A filter value as text (True, 1234567890, 123.123456789, text).
std::string ToText(const FilterValue& value);

}  // namespace adsdk
