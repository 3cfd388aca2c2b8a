/*
 * Reads the practice yard's settings from a JSON table over the defaults the struct starts with.
 */
#include "content/scenes/TutorialSettings.h"

#include "platform/engine/TableReader.h"

namespace content {

TutorialSettings TutorialSettings::Load() {
  TutorialSettings s;
  engine::TableReader r("data/tutorial.json", engine::TablePolicy::Warn);
  const auto root = r.Open();
  // When the table does not open, the untouched defaults go back, so callers get no failure
  // signal.
  if (!root) return s;
  r.KnownKeys(*root, "", {"vehicle", "yardSize", "cones", "coneSpacing"});
  r.Text(*root, "", "vehicle", s.vehicle, false);
  r.Number(*root, "", "yardSize", s.yardSize, 40, 300, false);
  r.Int(*root, "", "cones", s.cones, 0, 20, false);
  r.Number(*root, "", "coneSpacing", s.coneSpacing, 3, 20, false);
  return s;
}

}  // namespace content
