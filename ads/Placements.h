#pragma once
// The moments at which the game asks for an advert.

/// Advert placements; each names a moment of the game, not an ad kind.
enum class Placements { _default, mainmenu, banner, gameplay, onpause, rewarded, mrec };
