#pragma once
// Reads a data table (a JSON object in the content folder) field by field. Every fault is a
// warning that names the file, the entry and the field, and the field keeps its default: a typo
// in a table shows in the log and never stops the game.
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace adsdk {

/// A reader of one entry (a JSON object) of a data table.
class TableReader {
 public:
  /// The object in file (relative to the content folder), or none, with a warning, when the file is
  /// missing or is not a JSON object; fallback says what is used instead ("the built-in settings").
  static std::optional<nlohmann::json> Load(std::string_view file, std::string_view fallback);

  /// A reader whose warnings name file and entry ("interstitial", "placements.gameplay").
  TableReader(std::string file, std::string entry) : file_(std::move(file)), entry_(std::move(entry)) {}

  /// Warns about each key of object that is not one of keys.
  void KnownKeys(const nlohmann::json& object, std::initializer_list<std::string_view> keys) const;
  /// A number in [lo, hi].
  void Number(const nlohmann::json& object, const char* key, float& out, float lo, float hi) const;
  /// A number in [lo, hi].
  void Number(const nlohmann::json& object, const char* key, double& out, double lo, double hi) const;
  /// An integer in [lo, hi].
  void Integer(const nlohmann::json& object, const char* key, int& out, int lo, int hi) const;
  /// true or false.
  void Bool(const nlohmann::json& object, const char* key, bool& out) const;
  /// A string; empty only when allowEmpty.
  void Text(const nlohmann::json& object, const char* key, std::string& out, bool allowEmpty = false) const;
  /// A nested object, or null when absent (or, with a warning, not an object).
  const nlohmann::json* Block(const nlohmann::json& object, const char* key) const;
  /// Writes a warning about key that names the file and the entry.
  void Warn(std::string_view key, std::string_view problem) const;

 private:
  std::string file_;
  std::string entry_;
};

}  // namespace adsdk
