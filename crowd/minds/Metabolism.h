#pragma once
// The citizen's two budgets, energy and connectedness: they decay on every behaviour tick and are
// refilled by digesting body chemicals, by eating and by encounters. Below the genome's thresholds
// the citizen is hungry or in heat.
#include "crowd/minds/DNA.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <array>

namespace crowd {

/// The energy model component of an agent.
class Metabolism : public engine::MonoBehaviour {
 public:
  /// Rate factor while day is true.
  float metabolicRate_Day = 5.151f;
  /// Rate factor while day is false.
  float metabolicRate_Night = 1.151f;
  /// Amount taken from a chemical stock, and energy gained, per converted chemical.
  float speedOfChemicalConversion = 5.151f;
  /// Minute of game time at which day flips.
  int day_night_cycle_duration = 0;
  /// Social budget.
  float connectedness = 0;
  /// Step of the heat threshold per connectedness trait unit.
  static constexpr float multiplierConnectedness = 15;
  /// Connectedness lost per step, times the rate factor.
  float decayUnitOfConnectedness = 0.1f;
  /// Connectedness each party gains when an interaction starts.
  float boostConnectednessWithEncounters = 5;
  /// Below it the citizen is in heat.
  float connectednessLevelForSuccessThreshold = 0;
  /// Food budget; below 0 the citizen turns into a zombie.
  float energy = 0;
  /// Energy lost per step, times the rate factor.
  float decayUnitOfEnergy = 0.1f;
  /// Below it the citizen is hungry.
  float gajoFomeEnergyThereshold = 0;
  /// Step of the hunger threshold per energy tolerance unit.
  static constexpr float multiplierEnergy = 15;
  /// Stock of each body chemical; −1 marks one the body lacks.
  std::array<float, 3> chemicals{};
  /// Grows by the genome's agingFactor per step.
  float age = 0;
  /// Countdown of steps to the next digestion.
  float digestionTime = 10;
  /// The genome component of the same object.
  engine::Ref<DNA> blueprint;
  /// Day or night phase.
  bool day = true;

  /// Stocks the chemicals the genes name and draws the cycle, thresholds and budgets.
  void initialize(const DNA::Genes& dna);
  /// One metabolic step: ageing, the day/night check, decay, and digestion when due.
  void performMetabolicFunctions();
  /// Digests the chemical stocks and returns the energy gained.
  float convertEnergy();
  /// Draws a fresh energy around the hunger threshold.
  void energize();
  /// Draws a fresh connectedness around the heat threshold.
  void connectedize();
  /// Drops the reference to the genome.
  void die();
};

}  // namespace crowd
