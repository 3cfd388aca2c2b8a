/*
 * Lists the keys in a static array, so the returned view stays valid.
 */
#include "progress/OwnPreferenceKeys.h"

#include <array>

std::span<const PreferenceKey> OwnPreferenceKeys::All() {
  static constexpr std::array kAll = {guidance};
  return kAll;
}
