#pragma once
// What a fuzz target asserts beyond "no crash": a property of the reader that must hold for every
// input. A broken one stops the run like a crash does, so libFuzzer keeps the input that broke it.
#include <cstdio>
#include <cstdlib>

namespace sirens::fuzz {

/// Aborts with the property's description when holds is false.
inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}

}  // namespace sirens::fuzz
