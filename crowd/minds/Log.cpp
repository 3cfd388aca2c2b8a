#include "crowd/minds/Log.h"

#include "crowd/population/CitizenFactory.h"
#include "crowd/population/GajoCitizen.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"

#include <cmath>

namespace crowd {

namespace {
// ln 8: the index when the eight kinds are equally common.
constexpr float kLn8 = 2.079441547393799f;
}  // namespace

void Log::Start() { engine::Debug::Log(engine::Str("Começou o Log!", engine::Time::time())); }

// Kinds and shares are both taken over the living citizens, so the shares add up to 1 and the
// index stays within [0, ln 8] while zombies walk to their cemetery.
Log::Indices Log::Measure() {
  Indices out;
  for (const engine::Ref<GajoCitizen>& ref : CitizenFactory::listaGajos) {
    const GajoCitizen* g = ref.get();
    if (!g || g->iEstado != GajoState::VIVO || !g->blueprint || !g->blueprint->dna) continue;
    const DNA::Genes& genes = *g->blueprint->dna;
    ++out.n;
    ++out.counts[static_cast<size_t>((genes[13] == 1) + 2 * (genes[14] == 1) + 4 * (genes[15] == 1))];
  }
  float sum = 0;
  for (size_t k = 0; k < out.counts.size(); ++k) {
    out.p[k] = out.n > 0 ? static_cast<float>(out.counts[k]) / static_cast<float>(out.n) : 0.0f;
    const float term = out.p[k] * std::log(out.p[k]);
    out.term[k] = std::isfinite(term) ? term : 0.0f;
    sum += out.term[k];
  }
  out.shannon = 0.0f - sum;  // not −0 for a population of one kind
  out.evenness = out.shannon / kLn8;
  return out;
}

void Log::calculaIndices() {
  const Indices i = Measure();
  engine::Debug::Log(engine::Str(engine::Time::time(), "Evenness ", i.evenness, " Shannon ", i.shannon, " ", i.p[0],
                                 " ", i.term[0], " ", std::log(i.p[0])));
}

}  // namespace crowd
