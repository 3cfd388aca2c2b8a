#pragma once
// A JSON data table under the content folder, read field by field. A field of the wrong type or
// out of its range, and a key the table does not know, is reported with the file, the entry and
// the key, and the value in code stays: the scene always builds, and a typo shows in the log.
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

namespace content {

/// One data table and its field readers.
class DataFile {
 public:
  /// Reads data/<name> under the content folder; a missing file, or one that is not a JSON
  /// object, is reported and reads as an empty table.
  explicit DataFile(std::string_view name);

  /// The table's top-level object.
  const nlohmann::json& root() const { return root_; }
  /// The file's name under the content folder ("data/menus.json").
  const std::string& name() const { return name_; }

  /// Warns about every key of object (the entry named where) that keys does not list.
  void KnownKeys(const nlohmann::json& object, std::string_view where,
                 std::initializer_list<std::string_view> keys) const;
  /// A number in [lo, hi] under key, into out.
  void Number(const nlohmann::json& object, std::string_view where, const char* key, float& out, float lo,
              float hi) const;
  /// An integer in [lo, hi] under key, into out.
  void Integer(const nlohmann::json& object, std::string_view where, const char* key, int& out, int lo, int hi) const;
  /// A non-empty string under key, into out.
  void Text(const nlohmann::json& object, std::string_view where, const char* key, std::string& out) const;
  /// An http or https address under key, into out.
  void Link(const nlohmann::json& object, std::string_view where, const char* key, std::string& out) const;
  /// The array under key (an empty one when absent or not an array, the latter reported).
  const nlohmann::json& Array(const nlohmann::json& object, std::string_view where, const char* key) const;
  /// Reports a fault of the entry where.
  void Warn(std::string_view where, std::string_view fault) const;

 private:
  std::string name_;
  nlohmann::json root_ = nlohmann::json::object();
};

}  // namespace content
