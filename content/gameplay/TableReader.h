#pragma once
// Reads the gameplay data tables (city, gameplay settings, levels) strictly: every field is checked
// for its type and range, unknown fields are faults (a typo is never ignored), and every fault is
// kept as one line naming the file, the entry and the field ("data/levels/fire.json: level 3:
// objectives[0].finish.at: must be [x, z] ..."). A table with faults is refused as a whole.
#include "platform/engine/Math.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// A strict reader of one JSON table, collecting the faults it finds.
class TableReader {
 public:
  using json = nlohmann::json;

  /// A reader for the table named file in its messages.
  explicit TableReader(std::string file) : file_(std::move(file)) {}

  /// Parses text: the root value, or nothing (with a fault) when it is not JSON.
  std::optional<json> Parse(std::string_view text);

  /// Names the entry the following faults belong to ("level 3"); empty for the table itself.
  void SetEntry(std::string entry) { entry_ = std::move(entry); }
  /// Records a fault of field (a path such as "objectives[0].finish.at").
  void Fail(std::string_view field, std::string_view what);
  /// Every fault so far, one line each.
  const std::vector<std::string>& faults() const { return faults_; }
  /// True while there is no fault.
  bool ok() const { return faults_.empty(); }

  /// True when value is an object; a fault of field otherwise.
  bool Object(const json& value, std::string_view field);
  /// True when value is an array; a fault of field otherwise.
  bool Array(const json& value, std::string_view field);
  /// Faults for the keys of object (at path prefix) that are not among known.
  void Known(const json& object, std::string_view prefix, std::initializer_list<std::string_view> known);

  /// The member key of object, or null; a missing required member is a fault.
  const json* Member(const json& object, std::string_view prefix, const char* key, bool required);
  /// An integer in [lo, hi] into out (kept when the member is absent); false on a fault.
  bool Int(const json& object, std::string_view prefix, const char* key, int& out, int lo, int hi, bool required);
  /// A number in [lo, hi] into out.
  bool Number(const json& object, std::string_view prefix, const char* key, float& out, float lo, float hi,
              bool required);
  /// true or false into out.
  bool Bool(const json& object, std::string_view prefix, const char* key, bool& out);
  /// A non-empty string into out.
  bool Text(const json& object, std::string_view prefix, const char* key, std::string& out, bool required);
  /// A ground point [x, z] (y is 0), or a point [x, y, z] when heights are allowed.
  bool Point(const json& value, std::string_view field, engine::Vector3& out, bool allowHeight);
  /// A point member, with every coordinate inside ±half on x and z.
  bool PointWithin(const json& object, std::string_view prefix, const char* key, engine::Vector3& out, float half,
                   bool allowHeight, bool required);
  /// Three numbers each in (0, hi] into out (a size).
  bool Size(const json& object, std::string_view prefix, const char* key, engine::Vector3& out, float hi);
  /// Three numbers each in [0, 1] into out (an RGB colour; alpha stays).
  bool Colour(const json& object, std::string_view prefix, const char* key, engine::Vector3& out);

  /// prefix + key, joined by a dot ("objectives[0]" + "finish" = "objectives[0].finish").
  static std::string Join(std::string_view prefix, std::string_view key);
  /// prefix + "[index]".
  static std::string Index(std::string_view prefix, size_t index);

 private:
  std::string file_;
  std::string entry_;
  std::vector<std::string> faults_;
};

}  // namespace content
