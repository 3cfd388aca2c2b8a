/*
 * Maps a Sensor to its short name. The switch has no default, so a value outside the enum reaches
 * the final return and gives an empty view.
 */
#include "crowd/minds/Sensor.h"

namespace crowd {

std::string_view SensorName(Sensor s) {
  switch (s) {
    case Sensor::ht: return "ht";
    case Sensor::hu: return "hu";
    case Sensor::longe: return "longe";
    case Sensor::perto: return "perto";
    case Sensor::conhecido: return "conhecido";
    case Sensor::desconhecido: return "desconhecido";
    case Sensor::interact: return "interact";
    case Sensor::n_interact: return "n_interact";
    case Sensor::emergency: return "emergency";
  }
  return {};
}

}  // namespace crowd
