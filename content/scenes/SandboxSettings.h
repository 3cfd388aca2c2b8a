#pragma once
// What the sandbox scene is made of, read from content/data/sandbox.json.
#include <string>

namespace content {

/// The sandbox's city, vehicle and HUD figures (its population is the "Sandbox" entry of
/// data/population.json). Missing or unreadable values keep their defaults (with a warning), so the
/// scene always builds.
struct SandboxSettings {
  /// City blocks along each side of the square city [1, 20]; the middle one is a square.
  int blocks = 3;
  /// Side of a block in metres [16, 200].
  float blockSize = 28;
  /// Width of the roads between and around the blocks in metres [4, 40].
  float roadWidth = 10;
  /// Lowest and highest building height in metres, within [2, 200].
  float minBuildingHeight = 6, maxBuildingHeight = 24;
  /// The vehicle table's fire truck to drive (the first fire truck when absent).
  std::string vehicle = "Fire Engine";
  /// Range of the HUD's time-scale slider, within [0, 10].
  float minTimeScale = 0, maxTimeScale = 2;

  /// Side of the whole city, roads round it included.
  float citySize() const { return blocks * blockSize + (blocks + 1) * roadWidth; }

  /// Reads data/sandbox.json under the content folder.
  static SandboxSettings Load();
};

}  // namespace content
