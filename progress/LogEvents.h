#pragma once
// The analytics sink every screen reports to. Events go nowhere: the game has no analytics backend.
#include "platform/engine/MonoBehaviour.h"

#include <string_view>

/// Receives analytics events and drops them.
class LogEvents : public engine::MonoBehaviour {
 public:
  /// The single sink, created (on an object kept across scene loads) when there is none.
  static LogEvents* Instance();

  /// Takes one event (callers pass the event name twice and a short value) and does nothing.
  void Event(std::string_view SceneName, std::string_view Identifier, std::string_view value) {
    (void)SceneName;
    (void)Identifier;
    (void)value;
  }
};
