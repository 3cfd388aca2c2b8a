#pragma once
// Reads the fields of one entry of a JSON data table (vehicles, sounds, particle effects) and keeps
// the first fault it finds, so the table's loader can skip the entry and name the file, the entry
// and the field in one log line. Absent fields keep the caller's defaults; unknown keys are warned
// about, so a typo shows up in the log.
#include "platform/engine/Color.h"
#include "platform/engine/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Field reader for one table entry; each reader checks type and range and fails on the first fault.
class TableEntryReader {
 public:
  /// A reader for entry number index of kind entryKind ("vehicle", "clip") in the table source.
  TableEntryReader(std::string_view source, std::string_view entryKind, size_t index)
      : source_(source), entryKind_(entryKind), index_(index) {}

  /// True while no fault was found.
  bool ok() const { return error_.empty(); }
  /// The first fault found.
  const std::string& error() const { return error_; }
  /// Records a fault (the first one is kept).
  void Fail(std::string_view what);
  /// "source: kind index" — the start of this entry's log lines.
  std::string Where() const;

  /// Warns about keys of object outside keys; block prefixes the key in the warning ("body.").
  void KnownKeys(const nlohmann::json& object, std::string_view block, std::initializer_list<std::string_view> keys);
  /// A number above lo (at least lo when inclusive) and at most hi.
  void Number(const nlohmann::json& object, const char* key, float& out, float lo, float hi, bool inclusive = false);
  /// An integer in [lo, hi].
  void Integer(const nlohmann::json& object, const char* key, int& out, int lo, int hi);
  /// true or false.
  void Bool(const nlohmann::json& object, const char* key, bool& out);
  /// A non-empty string; a missing one is a fault when required.
  void Text(const nlohmann::json& object, const char* key, std::string& out, bool required);
  /// An array of non-empty strings.
  void TextList(const nlohmann::json& object, const char* key, std::vector<std::string>& out);
  /// Three positive numbers; shape names them in the fault ("[width, height, length]").
  void Size(const nlohmann::json& object, const char* key, Vector3& out, std::string_view shape);
  /// An array of four numbers in [0, 1], red, green, blue and alpha.
  void Colour(const nlohmann::json& object, const char* key, Color& out);
  /// A nested block: absent gives null, anything but an object is a fault.
  const nlohmann::json* Block(const nlohmann::json& object, const char* key);
  /// One of names; index receives its position.
  void Choice(const nlohmann::json& object, const char* key, int& index, std::initializer_list<std::string_view> names);

 private:
  std::string_view source_;
  std::string_view entryKind_;
  size_t index_;
  std::string error_;
};

}  // namespace engine
