/*
 * Forwards menu events to the shared LogEvents instance.
 */
#include "menus/Analytics.h"

#include "progress/LogEvents.h"

void Analytics::Event(std::string_view event, std::string_view value) {
  LogEvents::Instance()->Event(event, event, value);
}
