#pragma once
// The citizen's genome: 42 genes of 0 or 1, from which every fixed trait is decoded. A gene group
// reads as a base-2 number whose lowest-numbered gene is the least significant bit.
#include "platform/engine/Math.h"
#include "platform/engine/MonoBehaviour.h"

#include <array>
#include <memory>

namespace crowd {

/// The genome component of an agent.
class DNA : public engine::MonoBehaviour {
 public:
  /// Number of genes.
  static constexpr int DNA_LENGHT = 42;
  /// The gene array.
  using Genes = std::array<int, DNA_LENGHT>;

  /// The genes, zero-filled at creation. Shared, not copied, when a child takes over a parent's
  /// array; whoever holds it (a snapshot, a child) sees later changes.
  std::shared_ptr<Genes> dna = std::make_shared<Genes>();
  /// Added to the metabolism's age on every metabolic step.
  float agingFactor = 0;
  /// Decoded at initialisation.
  float introspectionFactor = 0;

  /// An all-zero genome.
  DNA() = default;
  /// A copied object gets its own gene array with the same genes.
  DNA(const DNA& other);

  /// Takes over the parent's very array and mutates it in place, or draws a fresh genome when
  /// there is none; then decodes agingFactor and introspectionFactor.
  void initializeGType(std::shared_ptr<Genes> dnaMyParent);
  /// Draws every gene group at random.
  void initDNA();
  /// Sets genes index .. index + qt − 1, in order, each to 1 when a random value exceeds 0.5.
  void initAlleles(int index, int qt);
  /// Flips each gene with probability 0.1 (0 becomes 1, anything else 0).
  void mutacoes();

  /// Sleep cycle, genes 19–21 (0–7).
  int getSleepCycle() const { return group(19, 3); }
  /// P of the personality, genes 22–27 (0–63).
  int getP() const { return group(22, 6); }
  /// A of the personality, genes 28–33 (0–63).
  int getA() const { return group(28, 6); }
  /// D of the personality, genes 34–39 (0–63).
  int getD() const { return group(34, 6); }
  /// Connectedness trait, genes 13–14 (0–3).
  int getConnectedness() const { return group(13, 2); }
  /// Energy tolerance, genes 40–41 (0–3).
  int getEnergyTolerance() const { return group(40, 2); }
  /// (P, A, D) / 63, each in [0, 1].
  engine::Vector3 getPersonality() const;
  /// Drops the gene array.
  void die();

 private:
  // The value of genes index .. index + qt − 1; −1 once the array is gone.
  int group(int index, int qt) const;
};

}  // namespace crowd
