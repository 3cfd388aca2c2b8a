#pragma once
// Kind of a Markov state.

namespace crowd {

/// Kind of a Markov state.
enum class Tipo { performativo = 0, procedural = 1 };

}  // namespace crowd
