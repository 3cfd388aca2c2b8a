/*
 * Gives each consent status its name for log lines; a value outside the enumeration falls through
 * to "unknown".
 */
#include "platform/adsdk/Consent.h"

namespace adsdk {

std::string_view ToText(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown: return "unknown";
    case ConsentStatus::NonPersonalized: return "non-personalised";
    case ConsentStatus::Personalized: return "personalised";
  }
  return "unknown";
}

}  // namespace adsdk
