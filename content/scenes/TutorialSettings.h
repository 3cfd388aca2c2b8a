#pragma once
// What the driving tutorial's yard is made of, read from content/data/tutorial.json.
#include <string>

namespace content {

/// The tutorial's vehicle and yard. Missing or bad values keep the defaults below (with a warning).
struct TutorialSettings {
  /// The vehicle table's vehicle to practise with (the first ambulance when absent).
  std::string vehicle = "City Ambulance";
  /// Side of the square yard in metres, [40, 300].
  float yardSize = 90;
  /// Cones in the slalom, [0, 20], and the metres between them, [3, 20].
  int cones = 8;
  float coneSpacing = 7;

  /// Reads data/tutorial.json under the content folder.
  static TutorialSettings Load();
};

}  // namespace content
