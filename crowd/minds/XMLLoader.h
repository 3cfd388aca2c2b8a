#pragma once
// Reads a population file and puts its values into the citizen factory before generation: the
// quantity, radius and anchors of its last entry, and the templates and worker definitions of all
// its entries in place of the scene's own. A file that cannot be read as a population file is
// reported with its name and line, and the scene's population stays as it is.
//
// A scene's population file is the resource "Mirelund/<scene>/population", else the resource
// "Mirelund/population"; each is looked for in the data folder's Resources, then the content's.
#include "crowd/minds/populationDB.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace crowd {

/// The population file reader.
class XMLLoader {
 public:
  /// The resource every scene falls back to.
  static constexpr std::string_view kResource = "Mirelund/population";

  /// The record last read; empty when nothing was read.
  populationDB popDBFile;

  /// The resource of scene's own population file ("Mirelund/<scene>/population").
  static std::string SceneResource(std::string_view scene);

  /// readFile(scene), then loadData().
  void LoadItems(std::string_view scene);
  /// Reads scene's population file (its own resource, else kResource); false, with a warning,
  /// when there is none, or with an error when it is not a population file.
  bool readFile(std::string_view scene);
  /// Reads the population file at path; false, with the fault logged, when it cannot.
  bool readFile(const std::filesystem::path& path);
  /// Reads text as a population file named source in messages: true with popDBFile filled; false
  /// with popDBFile empty and "source:line: fault" logged as an error. Needs nothing but the text.
  bool LoadFromText(std::string_view text, std::string_view source);
  /// PopulationReader::Parse: the record text holds, or nothing with fault set to "source:line: what".
  static std::optional<populationDB> Parse(std::string_view text, std::string_view source, std::string& fault);
  /// Puts popDBFile's values into the factory, making the anchors ("WalkerAnchor" j) and worker
  /// places ("KeyAnchor" i) as hidden markers; templates and clips are found by name, and a name
  /// that finds nothing is logged and skipped. Nothing happens for an empty record.
  void loadData();
};

}  // namespace crowd
