#pragma once
// The moments at which the game asks for an advert.
#include <string_view>

/// Advert placements; each names a moment of the game, not an ad kind.
enum class Placements { _default, mainmenu, banner, gameplay, onpause, rewarded, mrec };

/// The placement's name as the advertising SDK gets it ("_default", "mainmenu", ...).
std::string_view PlacementName(Placements placement);
