#pragma once
// The population's genetic diversity: living citizens fall into eight kinds by their genes 13, 14
// and 15 (the genes of diet and mating), and the Shannon index of the kinds' shares and its
// evenness (the index over ln 8) measure how mixed the population is.
#include "platform/engine/MonoBehaviour.h"

#include <array>

namespace crowd {

/// The population statistics component.
class Log : public engine::MonoBehaviour {
 public:
  /// The diversity of a population.
  struct Indices {
    /// Living citizens counted.
    int n = 0;
    /// Citizens of each kind, by gene 13 + 2 × gene 14 + 4 × gene 15.
    std::array<int, 8> counts{};
    /// Share of each kind.
    std::array<float, 8> p{};
    /// Each kind's term p × ln p (0 for an empty kind).
    std::array<float, 8> term{};
    /// Shannon index H = −Σ p ln p, in [0, ln 8].
    float shannon = 0;
    /// Evenness H / ln 8, in [0, 1].
    float evenness = 0;
  };

  /// Not read.
  int timeFrame = 0;

  /// Logs "Começou o Log!" with the game time.
  void Start() override;
  /// Measures the population and logs the game time, evenness, Shannon index and kind (0, 0, 0)'s
  /// share, term and logarithm.
  void calculaIndices();
  /// The diversity of the living citizens of the factory's list.
  static Indices Measure();
};

}  // namespace crowd
