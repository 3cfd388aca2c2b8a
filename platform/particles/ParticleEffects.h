#pragma once
// The named particle effects of the content ("water_jet", "fire", "smoke", "coin_sparkle",
// "exhaust"), read once from content/Resources/Particles/effects.json.
#include "platform/particles/ParticleSettings.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The effect table.
class ParticleEffects {
 public:
  /// The settings of the effect named name, or null (with a warning) when the table has none.
  static const ParticleSettings* Find(std::string_view name);
  /// Reads an effect table from JSON text; entries with a fault are logged (source, entry, field) and left out.
  static std::vector<std::pair<std::string, ParticleSettings>> Parse(std::string_view text, std::string_view source);
};

}  // namespace engine
