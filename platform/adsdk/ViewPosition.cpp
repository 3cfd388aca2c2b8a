/*
 * Names horizontal alignments for log lines; a value outside the enum also reads "centre".
 */
#include "platform/adsdk/ViewPosition.h"

namespace adsdk {

std::string_view ToText(Horizontal x) {
  switch (x) {
    case Horizontal::Smart: return "smart";
    case Horizontal::Center: return "centre";
    case Horizontal::Right: return "right";
    case Horizontal::Left: return "left";
  }
  return "centre";
}

}  // namespace adsdk
