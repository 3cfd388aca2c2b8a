/*
 * Maps placements to string literals, so the returned views stay valid throughout.
 */
#include "ads/Placements.h"

std::string_view PlacementName(Placements placement) {
  switch (placement) {
    case Placements::_default: return "_default";
    case Placements::mainmenu: return "mainmenu";
    case Placements::banner: return "banner";
    case Placements::gameplay: return "gameplay";
    case Placements::onpause: return "onpause";
    case Placements::rewarded: return "rewarded";
    case Placements::mrec: return "mrec";
  }
  // Reached only by a value cast from outside the enumerators.
  return "_default";
}
