#pragma once
// Something the autopilot does once it has come to the end of a leg of its route.
#include <string>

/// An arrival action.
struct RouteAction {
  /// What is done.
  enum class Kind {
    Stop,   ///< wait until the vehicle stands still
    Wait,   ///< wait a number of game seconds
    Click,  ///< tap a control, once it is shown, as a player's pointer would
  };
  /// What is done.
  Kind kind = Kind::Stop;
  /// Wait: game seconds, above 0.
  float seconds = 0;
  /// Click: the control's object path ("GamePlayCanvas/PauseButton").
  std::string path;
};
