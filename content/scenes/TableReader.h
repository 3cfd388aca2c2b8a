#pragma once
// Reads the entries of a JSON data table under the content folder into plain values. Each field is
// checked as it is read; a fault is logged as a warning naming the file, the entry and the field,
// and the value keeps what it had, so a scene always builds.
#include "platform/engine/Color.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace content {

/// Field reader for one entry of a data table.
class TableReader {
 public:
  /// The parsed table file (a path under the content folder), or nothing with a warning when it
  /// cannot be read or is not a JSON object.
  static std::optional<nlohmann::json> Open(const std::string& file);

  /// A reader whose faults name file and entry.
  TableReader(std::string file, std::string entry) : file_(std::move(file)), entry_(std::move(entry)) {}

  /// Warns about every key of object not in keys (a misspelt field would otherwise go unnoticed).
  void KnownKeys(const nlohmann::json& object, std::initializer_list<std::string_view> keys) const;
  /// An integer in [lo, hi].
  void Read(const nlohmann::json& object, const char* key, int& out, int lo, int hi) const;
  /// A number in [lo, hi].
  void Read(const nlohmann::json& object, const char* key, float& out, float lo, float hi) const;
  /// A non-empty text.
  void Read(const nlohmann::json& object, const char* key, std::string& out) const;
  /// A colour as [r, g, b] with each component in [0, 1].
  void Read(const nlohmann::json& object, const char* key, engine::Color& out) const;
  /// A list of non-empty texts.
  void Read(const nlohmann::json& object, const char* key, std::vector<std::string>& out) const;
  /// A range [lo, hi] within [least, most], given as a two-number list.
  void ReadRange(const nlohmann::json& object, const char* key, float& lo, float& hi, float least, float most) const;
  /// One of the named values.
  template <typename T>
  void Choice(const nlohmann::json& object, const char* key, T& out,
              std::initializer_list<std::pair<std::string_view, T>> names) const {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (it->is_string())
      for (const auto& [name, value] : names)
        if (*it == name) {
          out = value;
          return;
        }
    std::string allowed;
    for (const auto& n : names) allowed += (allowed.empty() ? "" : ", ") + std::string(n.first);
    Fault(key, "must be one of " + allowed);
  }
  /// Logs a fault of the entry's field key.
  void Fault(std::string_view key, std::string_view what) const;

 private:
  std::string file_, entry_;
};

}  // namespace content
