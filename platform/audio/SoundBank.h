#pragma once
// The game's sounds by name. There are no recorded sound files: every clip is synthesized from its
// recipe in content/Resources/Audio/clips.json the first time it is asked for, then shared.
#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipRecipe.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// Named synthesized clips.
class SoundBank {
 public:
  /// Sample rate of synthesized clips.
  static constexpr int kRate = 22050;

  /// The clip named name, made on first use; null, with a warning, when no recipe has that name.
  static std::shared_ptr<const AudioClip> Get(std::string_view name);
  /// The recipes of the content's table (read once per content folder).
  static const std::vector<ClipRecipe>& Recipes();
  /// Reads a recipe table from JSON text; entries with a fault are logged (source, entry, field) and left out.
  static std::vector<ClipRecipe> Parse(std::string_view text, std::string_view source);
};

}  // namespace engine
