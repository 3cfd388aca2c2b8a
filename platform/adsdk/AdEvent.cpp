/*
 * Gives each kind of advert event fixed text, with a general word for a value outside the
 * enumeration.
 */
#include "platform/adsdk/AdEvent.h"

namespace adsdk {

std::string_view ToText(AdEventKind kind) {
  switch (kind) {
    case AdEventKind::Loaded: return "loaded";
    case AdEventKind::FailedToLoad: return "failed to load";
    case AdEventKind::Shown: return "shown";
    case AdEventKind::ShowFailed: return "failed to show";
    case AdEventKind::Clicked: return "clicked";
    case AdEventKind::Closed: return "closed";
  }
  return "event";
}

}  // namespace adsdk
