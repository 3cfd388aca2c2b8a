#pragma once
// How a scene's city traffic drives: how many cars, how fast, how close, how it yields to sirens
// and when a car counts as stuck. One entry of content/data/traffic.json; the ranges below are
// checked when the table is read.
#include <string>
#include <vector>

namespace vehicle {

/// One scene's traffic figures, with the defaults an entry leaves out.
struct TrafficSettings {
  /// The scene the entry is for (required).
  std::string scene;
  /// Number of cars, [0, 200].
  int cars = 12;
  /// Car models from the table's vehicles, used in turn; empty: every one of them.
  std::vector<std::string> models;
  /// Cruising speed in km/h, (0, 200].
  float cruiseSpeed = 40;
  /// Speed in km/h for a right-angle turn at a junction, (0, 200].
  float cornerSpeed = 18;
  /// Deceleration in m/s² a car plans its stops with, (0, 20].
  float braking = 3;
  /// Metres from bumper to bumper a car stops behind another, (0, 50].
  float minGap = 2.5f;
  /// Metres ahead in which a car watches for vehicles in its way, (0, 500].
  float lookAhead = 40;
  /// Metres before its stop line at which a car asks for its turn at a junction, (0, 200].
  float junctionApproach = 20;
  /// A sounding siren up to this many metres behind a car makes it pull over, (0, 500].
  float yieldRange = 40;
  /// ... when it is no further than this many metres to either side of the car's line, (0, 100].
  float yieldWidth = 8;
  /// A sounding siren this near, in any direction, also makes it pull over, (0, 500].
  float nearRange = 15;
  /// Speed in km/h at which a car moves over to the kerb before it stops there, (0, 100].
  float crawlSpeed = 8;
  /// Seconds a car stays at the kerb after the last siren went out of range, [0, 60].
  float resumeDelay = 2;
  /// Seconds a car may stand without a reason (a junction's turn, a siren) before it is taken
  /// away and put back somewhere out of sight, (0, 600].
  float stuckSeconds = 8;
  /// Metres from the player's vehicle and the camera within which no car is put back, [0, 1000].
  float spawnDistance = 40;
  /// Metres beyond which the camera cannot make a car out; nearer, a car is put back only out
  /// of view or behind a building, (0, 5000].
  float sightDistance = 150;
};

}  // namespace vehicle
