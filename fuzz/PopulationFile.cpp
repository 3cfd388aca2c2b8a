// The population file's reader (PopulationReader::Parse, what Mirelund/population.xml and the
// scenes' own files go through): any text gives a record or is refused with a "source:line:" fault,
// and every entry of an accepted record has what the factory takes from it in range: finite
// anchors and worker places, and a worker tipo that names a profession kind (0 or 1).
// Links: sirens_population_file
#include "crowd/minds/PopulationReader.h"
#include "fuzz/Require.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using sirens::fuzz::Require;

namespace {
bool Finite(const engine::Vector3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string fault;
  const auto db = crowd::PopulationReader::Parse(text, "population.xml", fault);
  if (!db) {
    Require(fault.rfind("population.xml:", 0) == 0, "a refused file is reported as \"file:line: what\"");
    return 0;
  }
  Require(fault.empty(), "an accepted file reports no fault");
  for (const crowd::ActorData& a : db->list) {
    for (const engine::Vector3& p : a.anchors) Require(Finite(p), "every anchor is a finite point");
    for (const crowd::TrabalhadorData& w : a.worker) {
      Require(w.tipo == 0 || w.tipo == 1, "a worker's tipo is 0 or 1");
      Require(Finite(w.posicao) && Finite(w.delivery), "a worker's places are finite points");
      Require(std::isfinite(w.raioAtracao) && std::isfinite(w.freedom), "a worker's radius and freedom are finite");
    }
  }
  return 0;
}
