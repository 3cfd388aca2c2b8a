// The genome: drawing, decoding, inheritance with mutation, copies.
#include "tests/support/EngineFixture.h"

#include "crowd/minds/DNA.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

#include <memory>

using crowd::DNA;
using sirens::testing::EngineFixture;

namespace {

// Exercises the genome as an array of 42 genes that the getters read in fixed groups, as binary
// numbers. initializeGType either draws a new array or takes over a parent's and mutates it in
// place, then derives the ageing and introspection factors from the first four genes. Because
// arrays are held by shared pointer, the tests also watch who owns which one: a child adopts its
// parent's, while an instantiated copy must have its own.
class Genome : public EngineFixture {
 protected:
  // The component arrives with its gene array allocated, so a test may fill genes without calling
  // initializeGType.
  DNA* NewDNA() { return engine::GameObject::Create("Citizen")->AddComponent<DNA>(); }
};

TEST_F(Genome, EveryTraitReadsItsOwnGeneGroupLowestGeneFirst) {
  const struct {
    const char* trait;
    int (DNA::*get)() const;
    // index is the group's first gene and qt its width: P, at 22 with 6, covers genes 22 to 27.
    int index, qt;
  } groups[] = {{"sleep cycle", &DNA::getSleepCycle, 19, 3}, {"P", &DNA::getP, 22, 6},
                {"A", &DNA::getA, 28, 6},                    {"D", &DNA::getD, 34, 6},
                {"connectedness", &DNA::getConnectedness, 13, 2}, {"energy tolerance", &DNA::getEnergyTolerance, 40, 2}};
  DNA* dna = NewDNA();
  auto& genes = *dna->dna;
  for (const auto& g : groups) {
    SCOPED_TRACE(g.trait);
    // Ones everywhere outside the group make a getter that reads a gene too far return something
    // other than 0.
    genes.fill(1);
    for (int i = g.index; i < g.index + g.qt; ++i) genes[static_cast<size_t>(i)] = 0;
    EXPECT_EQ((dna->*g.get)(), 0) << "genes outside the group do not count";
    genes[static_cast<size_t>(g.index)] = 1;
    EXPECT_EQ((dna->*g.get)(), 1) << "the group's first gene is the least significant";
    genes[static_cast<size_t>(g.index)] = 0;
    genes[static_cast<size_t>(g.index + g.qt - 1)] = 1;
    // For P, gene 27 alone gives 32, and all six genes together give 63.
    EXPECT_EQ((dna->*g.get)(), 1 << (g.qt - 1));
    for (int i = g.index; i < g.index + g.qt; ++i) genes[static_cast<size_t>(i)] = 1;
    EXPECT_EQ((dna->*g.get)(), (1 << g.qt) - 1);
  }

  genes.fill(1);
  EXPECT_EQ(dna->getPersonality(), engine::Vector3(1, 1, 1));
  genes.fill(0);
  EXPECT_EQ(dna->getPersonality(), engine::Vector3(0, 0, 0));
  dna->die();
  EXPECT_EQ(dna->getP(), -1) << "a genome without genes reads as absent";
}

TEST_F(Genome, AFreshGenomeDrawsEveryGeneInOrderAndDecodesAgeingAndIntrospection) {
  engine::Random::InitState(77);
  bool expected[DNA::DNA_LENGHT];
  for (bool& e : expected) e = engine::Random::value() > 0.5f;
  // The same seed replays the 42 draws, so this holds only while initializeGType draws once per
  // gene, in index order, before any other use of the generator.
  engine::Random::InitState(77);
  DNA* dna = NewDNA();
  dna->initializeGType(nullptr);
  const auto& genes = *dna->dna;
  for (int i = 0; i < DNA::DNA_LENGHT; ++i) EXPECT_EQ(genes[static_cast<size_t>(i)], expected[i] ? 1 : 0) << "gene " << i;
  // Two genes give 0 to 3, scaled to 0.0 to 0.3; genes 1 and 1 give 0.3.
  EXPECT_FLOAT_EQ(dna->agingFactor, static_cast<float>(genes[0] + 2 * genes[1]) * 0.1f);
  EXPECT_FLOAT_EQ(dna->introspectionFactor, static_cast<float>(genes[2] + 2 * genes[3]) * 0.1f);
}

TEST_F(Genome, AChildTakesOverItsParentsArrayAndMutatesAboutOneGeneInTen) {
  DNA* child = NewDNA();
  auto parent = std::make_shared<DNA::Genes>();
  parent->fill(1);
  (*parent)[0] = 0;
  (*parent)[1] = 0;
  (*parent)[2] = 1;
  (*parent)[3] = 1;
  // A copy by value is needed because the mutation writes into the parent's own array.
  const DNA::Genes before = *parent;
  child->initializeGType(parent);
  EXPECT_EQ(child->dna.get(), parent.get()) << "the very array, not a copy";
  // The expected factors come from the array after mutation, so decoding must follow it.
  EXPECT_FLOAT_EQ(child->agingFactor, static_cast<float>((*parent)[0] + 2 * (*parent)[1]) * 0.1f);
  EXPECT_FLOAT_EQ(child->introspectionFactor, static_cast<float>((*parent)[2] + 2 * (*parent)[3]) * 0.1f);
  int changed = 0;
  for (size_t i = 0; i < before.size(); ++i) changed += before[i] != (*parent)[i];

  // Over many children, about 4.2 of 42 genes differ from the parent's.
  const int children = 3000;
  for (int n = 0; n < children; ++n) {
    // Each child starts from a fresh copy of the original genes; reusing one array would let
    // mutations pile up.
    auto genes = std::make_shared<DNA::Genes>(before);
    child->initializeGType(genes);
    for (size_t i = 0; i < before.size(); ++i) changed += before[i] != (*genes)[i];
  }
  // The child made before the loop is in the total too, hence the + 1. The expected mean is 42
  // genes × 0.1 = 4.2.
  EXPECT_NEAR(static_cast<double>(changed) / (children + 1), 4.2, 0.2);

  // A gene that is neither 0 nor 1 mutates to 0.
  child->dna->fill(2);
  child->mutacoes();
  int zeros = 0;
  for (int gene : *child->dna) {
    EXPECT_TRUE(gene == 2 || gene == 0);
    zeros += gene == 0;
  }
  EXPECT_GT(zeros, 0);
}

TEST_F(Genome, ACopiedObjectGetsItsOwnGenes) {
  DNA* original = NewDNA();
  original->initializeGType(nullptr);
  auto* copy = engine::Object::Instantiate(original, {0, 0, 0}, engine::Quaternion(1, 0, 0, 0));
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->dna, nullptr);
  // Different pointers with equal contents mean a deep copy; a shared array would let a mutation
  // in one citizen alter the other.
  EXPECT_NE(copy->dna.get(), original->dna.get());
  EXPECT_EQ(*copy->dna, *original->dna);
  EXPECT_EQ(copy->agingFactor, original->agingFactor);
}

}  // namespace
