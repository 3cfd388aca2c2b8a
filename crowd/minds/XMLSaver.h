#pragma once
// Writes a population file: the configuration the citizen factory holds (quantity, templates,
// anchors, radius and height, worker definitions) as one population entry.
#include "crowd/minds/populationDB.h"

#include <filesystem>
#include <string>

namespace crowd {

/// The population file writer.
class XMLSaver {
 public:
  /// The record built for writing.
  populationDB popDBFile;

  /// Where the game writes a population file: "Resources/Mirelund/population.xml" in the data
  /// folder, where the reader looks before the content.
  static std::filesystem::path DefaultPlace();

  /// Builds popDBFile from the factory's values: template names (empty entries logged and left
  /// out), anchor positions (likewise), radius and height as whole numbers (truncated), and each
  /// worker definition with its template, clips and the positions of its base and delivery place
  /// ((0, 0, 0) when missing).
  void loadDataFromCitizenFactoryData();
  /// popDBFile as the file's text: UTF-8 XML with its declaration.
  std::string ToText() const;
  /// Writes the file at place, replacing it; false (with the reason logged) when it cannot.
  bool writeFile(const std::filesystem::path& place = DefaultPlace()) const;
};

}  // namespace crowd
