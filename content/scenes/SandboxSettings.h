#pragma once
// What the sandbox scene is made of, read from content/data/sandbox.json.
#include <string>

namespace content {

/// The sandbox's city, vehicle, crowd and HUD figures. Missing or unreadable values keep their
/// defaults (with a warning), so the scene always builds.
struct SandboxSettings {
  /// City blocks along each side of the square city.
  int blocks = 3;
  /// Side of a block in metres.
  float blockSize = 28;
  /// Width of the roads between and around the blocks in metres.
  float roadWidth = 10;
  /// Lowest and highest building height in metres.
  float minBuildingHeight = 6, maxBuildingHeight = 24;
  /// The vehicle table's fire truck to drive (the first fire truck when absent).
  std::string vehicle = "Fire Engine";
  /// Number of pedestrians.
  int pedestrians = 50;
  /// Walking speed of the pedestrians in m/s.
  float pedestrianSpeed = 1.4f;
  /// Range of the HUD's time-scale slider.
  float minTimeScale = 0, maxTimeScale = 2;

  /// Side of the whole city, roads round it included.
  float citySize() const { return blocks * blockSize + (blocks + 1) * roadWidth; }

  /// Reads data/sandbox.json under the content folder.
  static SandboxSettings Load();
};

}  // namespace content
