#pragma once
// The developer identities whose promotion lists ship with the game. The name of a value is the
// file name of its list under the resources' "CrossPromotion/Developers/".
#include <optional>
#include <string_view>

/// A developer whose games a promotion panel shows.
enum class Developers { SirensStudio, MirelundWorks, NightShiftGames, HarbourLights, RedLadder, BlueBeacon, CityPulse };

/// The value's name ("SirensStudio"), empty for a value outside the enumeration.
std::string_view DeveloperName(Developers developer);
/// The value named name, or nothing.
std::optional<Developers> DeveloperFromName(std::string_view name);
