#include "content/scenes/TutorialSettings.h"

#include "content/scenes/DataFile.h"

namespace content {

TutorialSettings TutorialSettings::Load() {
  TutorialSettings s;
  const DataFile file("tutorial.json");
  const nlohmann::json& root = file.root();
  file.KnownKeys(root, "", {"vehicle", "yardSize", "cones", "coneSpacing"});
  file.Text(root, "", "vehicle", s.vehicle);
  file.Number(root, "", "yardSize", s.yardSize, 40, 300);
  file.Integer(root, "", "cones", s.cones, 0, 20);
  file.Number(root, "", "coneSpacing", s.coneSpacing, 3, 20);
  return s;
}

}  // namespace content
