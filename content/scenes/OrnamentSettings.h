#pragma once
// How the scene ornaments move, read from content/data/ornaments.json.

namespace content {

/// The ornaments' tunable values. Missing or bad values keep the defaults below (with a warning).
struct OrnamentSettings {
  /// A parked helicopter's rotors, degrees per second: main [0, 3600], tail [0, 7200].
  int mainRotorSpeed = 720, tailRotorSpeed = 1440;
  /// The paraglider's motor alternates between these speeds, m/s, [0, 30]; it rises above 5.
  float gliderSlowSpeed = 4, gliderFastSpeed = 8;
  /// Seconds at each speed before the other, [1, 120].
  float throttlePeriod = 8;
  /// Its turn, degrees per second, so it circles, [0, 90].
  float gliderTurnRate = 9;
  /// Metres per second it climbs while rising and sinks otherwise, [0, 10].
  float climbRate = 1.2f, sinkRate = 0.8f;
  /// The lowest and highest it flies above where it was placed, in metres, [0, 500].
  float lowest = 16, highest = 40;

  /// Reads data/ornaments.json under the content folder.
  static OrnamentSettings Load();
};

}  // namespace content
