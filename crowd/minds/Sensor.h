#pragma once
// The conditions a Markov transition can ask for; each reads one of the mind's sensors, except
// longe and perto, which the chain derives from nearness, hunger and heat.
#include <string_view>

namespace crowd {

/// A transition guard.
enum class Sensor { ht = 0, hu = 1, longe = 2, perto = 3, conhecido = 4, desconhecido = 5, interact = 6, n_interact = 7, emergency = 8 };

/// Number of Sensor values.
inline constexpr int kSensorCount = 9;

/// The sensor's name as written in debug dumps ("ht", "n_interact", ...).
std::string_view SensorName(Sensor s);

}  // namespace crowd
