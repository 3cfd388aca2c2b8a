#pragma once
// Which action a figure shows for each animator state, read once from the content's
// Resources/Figures/poses.json. States are matched by name, so every controller whose states are
// listed (the citizens', the workers', the passengers') maps without code; a clip an override
// controller plays in a state (a worker's "Hammering") is matched by its name before the state's.
#include "platform/figures/FigurePose.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// State name → figure action.
class FigurePoseTable {
 public:
  /// The content's table, read on first use (and again when the content folder changes).
  static const FigurePoseTable& Get();
  /// Reads a table from JSON text; entries with a fault are logged (source, entry, field) and left out.
  static FigurePoseTable Parse(std::string_view text, std::string_view source);

  /// The action for the clip named clipName when the table lists it, else for the state named
  /// stateName; Stand (with one warning per state name) when it lists neither.
  FigureAction ActionFor(std::string_view stateName, std::string_view clipName = {}) const;

 private:
  std::string source_;
  // The action listed for name, or null.
  const FigureAction* Find(std::string_view name) const;

  std::vector<std::pair<std::string, FigureAction>> names_;
  mutable std::vector<std::string> warned_;  // unlisted states already reported
};

}  // namespace engine
