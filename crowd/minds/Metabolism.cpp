/*
 * Runs a body's energy and social budgets. Initialization takes the chemical stocks from the genes
 * passed in and the thresholds from the DNA component on the same object, then draws both budgets
 * around those thresholds. Each step then ages the body, drains the budgets and at intervals turns
 * stock into energy, until die() drops the genome and further steps only log an error.
 */
#include "crowd/minds/Metabolism.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"

#include <cmath>

namespace crowd {

namespace {
// A budget drawn around its threshold: 0.8 × threshold + 50 × a random value.
float AroundThreshold(float threshold) { return threshold + engine::Random::value() * 50.0f - threshold / 5.0f; }
}  // namespace

void Metabolism::initialize(const DNA::Genes& dna) {
  blueprint = GetComponent<DNA>();
  if (!blueprint) {
    engine::Debug::LogError(engine::Str("Metabolism: no DNA component on ", gameObject()->name));
    return;
  }
  chemicals = {-1.0f, -1.0f, -1.0f};
  if (dna[10] == 1) chemicals[0] = static_cast<float>(engine::Random::Range(0, 200));
  if (dna[11] == 1) chemicals[1] = static_cast<float>(engine::Random::Range(0, 200));
  // Every body contains at least one chemical.
  if (dna[12] == 1 || (dna[10] == 0 && dna[11] == 0)) chemicals[2] = static_cast<float>(engine::Random::Range(0, 200));

  const int s = blueprint->getSleepCycle();
  // The cast drops the fraction: a cycle of 30 with a random value of 0.5 gives 30 + 5 = 35.
  day_night_cycle_duration = s + static_cast<int>(engine::Random::value() * static_cast<float>(s) / 3.0f);
  gajoFomeEnergyThereshold = static_cast<float>(blueprint->getEnergyTolerance()) * multiplierEnergy + 15.0f;
  connectednessLevelForSuccessThreshold =
      static_cast<float>(blueprint->getConnectedness()) * multiplierConnectedness + 15.0f;
  // Both draws read the thresholds, so they must follow the two assignments above.
  energize();
  connectedize();
}

void Metabolism::performMetabolicFunctions() {
  if (!blueprint) {
    engine::Debug::LogError(engine::Str("Metabolism: step without a genome on ", gameObject()->name));
    return;
  }
  age += blueprint->agingFactor;
  // The rounded minute of game time, halves to even; day flips on every step taken in that minute.
  const float minute = std::nearbyint(engine::Time::time() / 60.0f);
  if (static_cast<int>(minute) == day_night_cycle_duration) day = !day;
  const float r = day ? metabolicRate_Day : metabolicRate_Night;
  connectedness -= decayUnitOfConnectedness * r;
  energy -= r * decayUnitOfEnergy;
  digestionTime -= 1;
  // The countdown starts at 10 and must pass below 0, so digestion comes on the eleventh step.
  // With energy at 100 or more it waits, still counting down, for the first step that leaves
  // energy under 100.
  if (digestionTime < 0 && energy < 100) {
    digestionTime = 10;
    energy += convertEnergy();
  }
}

float Metabolism::convertEnergy() {
  float sum = 0;
  for (float& stock : chemicals) {
    if (stock > 0) {
      stock -= speedOfChemicalConversion;
      // Only a stock still above 0 after the deduction pays: at the default speed, 12 yields 5.151
      // twice, then falls to -3.453 for nothing and is skipped from then on.
      if (stock > 0) sum += speedOfChemicalConversion;
    }
  }
  return sum < speedOfChemicalConversion ? 0.0f : sum;
}

void Metabolism::energize() { energy = AroundThreshold(gajoFomeEnergyThereshold); }

void Metabolism::connectedize() { connectedness = AroundThreshold(connectednessLevelForSuccessThreshold); }

void Metabolism::die() { blueprint.Reset(); }

}  // namespace crowd
