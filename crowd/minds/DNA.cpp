/*
 * Fills or mutates a genome and decodes traits from it. Initialisation settles the genes first,
 * then stores two factors decoded from them. The other traits are decoded anew at each call, so
 * they follow later gene changes while the stored factors do not.
 */
#include "crowd/minds/DNA.h"

#include "crowd/minds/Utils.h"
#include "platform/engine/Random.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

namespace crowd {

DNA::DNA(const DNA& other)
    : engine::MonoBehaviour(other),
      dna(other.dna ? std::make_shared<Genes>(*other.dna) : nullptr),
      agingFactor(other.agingFactor),
      introspectionFactor(other.introspectionFactor) {}

void DNA::initializeGType(std::shared_ptr<Genes> dnaMyParent) {
  if (dnaMyParent) {
    dna = std::move(dnaMyParent);
    mutacoes();
  } else {
    initDNA();
  }
  // Two genes give 0 to 3, so each factor lies between 0 and 0.3: genes 0 and 1 holding 0, 1 read
  // as 2 and give 0.2.
  agingFactor = static_cast<float>(group(0, 2)) * 0.1f;
  introspectionFactor = static_cast<float>(group(2, 2)) * 0.1f;
}

void DNA::initDNA() {
  // The groups run without gap or overlap from gene 0 to 41, so each gene is drawn once.
  static constexpr std::pair<int, int> kGroups[] = {{0, 2},  {2, 2},  {4, 3},  {7, 3},  {10, 3}, {13, 2}, {15, 3},
                                                    {18, 1}, {19, 3}, {22, 6}, {28, 6}, {34, 6}, {40, 2}};
  for (const auto& [index, qt] : kGroups) initAlleles(index, qt);
}

void DNA::initAlleles(int index, int qt) {
  if (!dna) return;
  const int end = std::min(index + qt, DNA_LENGHT);
  for (int i = std::max(index, 0); i < end; ++i) (*dna)[static_cast<size_t>(i)] = engine::Random::value() > 0.5f ? 1 : 0;
}

void DNA::mutacoes() {
  if (!dna) return;
  for (int& gene : *dna)
    if (engine::Random::value() < 0.1f) gene = gene == 0 ? 1 : 0;
}

engine::Vector3 DNA::getPersonality() const {
  // Six set genes read as 63, hence the divisor; without an array each part is -1/63.
  return engine::Vector3(static_cast<float>(getP()) / 63.0f, static_cast<float>(getA()) / 63.0f,
                         static_cast<float>(getD()) / 63.0f);
}

void DNA::die() { dna.reset(); }

int DNA::group(int index, int qt) const {
  if (!dna) return Utils::convertFromBinaryValue(std::nullopt);
  // Unlike initAlleles, this does not clamp: index + qt must stay within DNA_LENGHT.
  return Utils::convertFromBinaryValue(std::span<const int>(dna->data() + index, static_cast<size_t>(qt)));
}

}  // namespace crowd
