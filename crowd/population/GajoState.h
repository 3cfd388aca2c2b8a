#pragma once
// The life-cycle states of a citizen.
#include <string_view>

namespace crowd {

/// Where a citizen is in its life cycle; DECOMPOS is defined but never entered.
enum class GajoState { INITIALIZE = 0, VIVO = 1, MORTO = 2, DECOMPOS = 3, ZOMBIE = 4 };

/// The state's name ("VIVO", "ZOMBIE", ...), as log lines print it.
constexpr std::string_view GajoStateName(GajoState s) {
  switch (s) {
    case GajoState::INITIALIZE: return "INITIALIZE";
    case GajoState::VIVO: return "VIVO";
    case GajoState::MORTO: return "MORTO";
    case GajoState::DECOMPOS: return "DECOMPOS";
    case GajoState::ZOMBIE: return "ZOMBIE";
  }
  return "INITIALIZE";
}

}  // namespace crowd
