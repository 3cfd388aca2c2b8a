#pragma once
// Reads the text of a population file into its record: the entries under <populationDB>/<Population>,
// each field checked as it is read (whole numbers and finite numbers where the file gives them, a
// worker's tipo 0 or 1). It needs nothing but the text, and touches no scene or engine state, so
// tools and the fuzz targets can use it alone; XMLLoader puts what it reads into the factory.
#include "crowd/minds/populationDB.h"

#include <optional>
#include <string>
#include <string_view>

namespace crowd {

/// The population file's text reader.
class PopulationReader {
 public:
  PopulationReader() = delete;

  /// The record text holds, or nothing with fault set to "source:line: what"; logs nothing.
  static std::optional<populationDB> Parse(std::string_view text, std::string_view source, std::string& fault);
};

}  // namespace crowd
