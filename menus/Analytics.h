#pragma once
// The menus' analytics events, sent to the sink with the event name as both scene and identifier.
#include <string_view>

/// Sends the menus' analytics events.
class Analytics {
 public:
  Analytics() = delete;

  /// Sends event with a short value ("started", "completed").
  static void Event(std::string_view event, std::string_view value);
};
