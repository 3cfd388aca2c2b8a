/*
 * Turns targeting values into text: fixed names for genders, and engine::Str for whichever type a
 * filter value currently holds.
 */
#include "platform/adsdk/Targeting.h"

#include "platform/engine/Text.h"

namespace adsdk {

std::string_view ToText(Gender gender) {
  switch (gender) {
    case Gender::Other: return "other";
    case Gender::Male: return "male";
    case Gender::Female: return "female";
  }
  return "other";
}

std::string ToText(const FilterValue& value) {
  return std::visit([](const auto& v) { return engine::Str(v); }, value);
}

}  // namespace adsdk
