#pragma once
// Something the autopilot does once it has come to the end of a leg of its route.
#include <string>

/// An arrival action.
struct RouteAction {
  /// What is done.
  enum class Kind {
    Stop,     ///< wait until the vehicle stands still
    Wait,     ///< wait a number of game seconds
    Click,    ///< tap a control, once it is shown, as a player's pointer would
    See,      ///< wait until the object at path is shown (and its label reads text, when text is given)
    Boarded,  ///< wait until a passenger rides in the vehicle and the vehicle may drive again
  };
  /// What is done.
  Kind kind = Kind::Stop;
  /// Wait: game seconds, above 0.
  float seconds = 0;
  /// Click and See: the object's path ("GamePlayCanvas/HUD/Pause").
  std::string path;
  /// See: the text its label must read; empty for any.
  std::string text;
};
