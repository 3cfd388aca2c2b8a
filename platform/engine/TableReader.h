#pragma once
// The one reader of the game's JSON data tables: settings, vehicles, sounds, particle effects, the
// city and the levels. It opens a table under the content folder (or parses a given text) and reads
// it field by field; each field reader checks the type and the range and names a fault by file,
// entry and field path, saying what was allowed and what was found:
//   data/levels/fire.json: level 3: objectives[0].finish.at must be [x, z] ..., not [400,0]
// A policy says what a fault does: warn and keep the value, fail the entry, or collect every fault
// so that the caller refuses the whole table. docs/data-tables.md shows how to read a new table.
#include "platform/engine/Color.h"
#include "platform/engine/Math.h"
#include "platform/engine/Text.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// What a fault does to the table being read.
enum class TablePolicy {
  /// Each fault is logged as a warning when found and the field keeps its value (settings tables).
  Warn,
  /// Faults are kept and the caller leaves the entry out; unknown keys are only warned about.
  SkipEntry,
  /// Faults, unknown keys among them, are kept and the caller refuses the whole table.
  Strict,
};

/// A reader of one data table, keeping (and, by its policy, logging) the faults it finds.
class TableReader {
 public:
  using json = nlohmann::json;

  /// A reader of file (its path under the content folder, as faults name it).
  explicit TableReader(std::string file, TablePolicy policy = TablePolicy::Strict);
  /// A SkipEntry reader of entry index of kind ("vehicle", "clip") in file.
  TableReader(std::string_view file, std::string_view kind, size_t index);

  /// The text of the file under folder, or nothing with the fault "cannot be read".
  std::optional<std::string> ReadText(const std::filesystem::path& folder);
  /// The root value of text, or nothing with the fault "is not valid JSON".
  std::optional<json> Parse(std::string_view text);
  /// The root of text when it is an object, or nothing with a fault.
  std::optional<json> ParseObject(std::string_view text);
  /// The root object of the file under the content folder, or nothing with a fault.
  std::optional<json> Open();

  /// Names the entry the following faults belong to ("level 3"); empty for the table itself.
  void SetEntry(std::string entry) { entry_ = std::move(entry); }
  /// "file: entry" (or "file" for the table itself): the start of every fault line.
  std::string Where() const;
  /// Records a fault of field (a path such as "objectives[0].finish.at"; empty for the entry).
  void Fail(std::string_view field, std::string_view what);
  /// Records a fault of the entry itself.
  void Fail(std::string_view what) { Fail("", what); }
  /// True while there is no fault.
  bool ok() const { return faults_.empty(); }
  /// Every fault so far, one line each ("file: entry: field what").
  const std::vector<std::string>& faults() const { return faults_; }
  /// The first fault without its "file: entry: " start; empty while there is none.
  const std::string& error() const { return first_; }

  /// True when value is an object; a fault of field otherwise.
  bool Object(const json& value, std::string_view field);
  /// True when value is an array; a fault of field otherwise.
  bool Array(const json& value, std::string_view field);
  /// Reports the keys of object (at path prefix) that are not among known.
  void KnownKeys(const json& object, std::string_view prefix, std::initializer_list<std::string_view> known);
  /// The same as KnownKeys.
  void Known(const json& object, std::string_view prefix, std::initializer_list<std::string_view> known) {
    KnownKeys(object, prefix, known);
  }
  /// The member key of object, or null; a missing required member is a fault.
  const json* Member(const json& object, std::string_view prefix, const char* key, bool required);
  /// The object under key, or null when it is absent or (a fault) not an object.
  const json* Block(const json& object, std::string_view prefix, const char* key, bool required);
  /// The array under key, or null when it is absent or (a fault) not an array.
  const json* List(const json& object, std::string_view prefix, const char* key, bool required);
  /// Calls read(item, path) for each object of the array under key ("workers[2]"); other items are faults.
  template <typename Read>
  void EachObject(const json& object, std::string_view prefix, const char* key, Read&& read);

  // Each field reader below leaves out untouched when the member is absent or faulty, and returns
  // false on a fault (a missing required member among them).

  /// An integer in [lo, hi].
  bool Int(const json& object, std::string_view prefix, const char* key, int& out, int lo, int hi, bool required);
  /// A number in [lo, hi].
  bool Number(const json& object, std::string_view prefix, const char* key, float& out, float lo, float hi,
              bool required);
  /// A number in [lo, hi], kept as a double.
  bool Number(const json& object, std::string_view prefix, const char* key, double& out, double lo, double hi,
              bool required);
  /// true or false.
  bool Bool(const json& object, std::string_view prefix, const char* key, bool& out);
  /// A non-empty string.
  bool Text(const json& object, std::string_view prefix, const char* key, std::string& out, bool required);
  /// A list of non-empty strings.
  bool Texts(const json& object, std::string_view prefix, const char* key, std::vector<std::string>& out,
             bool required);
  /// A web address: a string starting with http:// or https://.
  bool Link(const json& object, std::string_view prefix, const char* key, std::string& out, bool required);
  /// One of the names, into out as its paired value.
  template <typename T>
  bool Choice(const json& object, std::string_view prefix, const char* key, T& out,
              std::initializer_list<std::pair<std::string_view, T>> names);
  /// A range [low, high] within [least, most] into lo and hi; a reversed pair is taken in order.
  bool Range(const json& object, std::string_view prefix, const char* key, float& lo, float& hi, float least,
             float most, bool required);
  /// A colour: [red, green, blue, alpha] when alpha, else [red, green, blue] with out's alpha kept; each in [0, 1].
  bool Colour(const json& object, std::string_view prefix, const char* key, Color& out, bool alpha);
  /// A non-empty list of colours [red, green, blue, alpha], each in [0, 1].
  bool Colours(const json& object, std::string_view prefix, const char* key, std::vector<Color>& out);
  /// A non-empty list of names, each one of names, into out as their positions.
  bool Choices(const json& object, std::string_view prefix, const char* key, std::vector<int>& out,
               std::span<const std::string_view> names);
  /// An RGB colour [red, green, blue], each in [0, 1], into out's x, y and z.
  bool Colour(const json& object, std::string_view prefix, const char* key, Vector3& out);
  /// A size [width, height, length], each in (0, hi].
  bool Size(const json& object, std::string_view prefix, const char* key, Vector3& out, float hi);
  /// A ground point [x, z] (y is 0), or [x, y, z] when heights are allowed.
  bool Point(const json& value, std::string_view field, Vector3& out, bool allowHeight);
  /// A point whose x and z lie within ±half.
  bool PointWithin(const json& value, std::string_view field, Vector3& out, float half, bool allowHeight);
  /// A point member whose x and z lie within ±half.
  bool PointWithin(const json& object, std::string_view prefix, const char* key, Vector3& out, float half,
                   bool allowHeight, bool required);

  // Short forms for flat entries (the path is the key alone; no member is required unless said).

  /// A number above lo (at least lo when inclusive) and at most hi.
  bool Number(const json& object, const char* key, float& out, float lo, float hi, bool inclusive = false);
  /// An integer in [lo, hi].
  bool Integer(const json& object, const char* key, int& out, int lo, int hi);
  /// true or false.
  bool Bool(const json& object, const char* key, bool& out) { return Bool(object, "", key, out); }
  /// A non-empty string; a missing one is a fault when required.
  bool Text(const json& object, const char* key, std::string& out, bool required) {
    return Text(object, "", key, out, required);
  }
  /// Three positive numbers; shape names them in the fault ("[width, height, length]").
  bool Size(const json& object, const char* key, Vector3& out, std::string_view shape);
  /// [red, green, blue, alpha], each in [0, 1].
  bool Colour(const json& object, const char* key, Color& out) { return Colour(object, "", key, out, true); }
  /// The object under key, or null when it is absent or (a fault) not an object.
  const json* Block(const json& object, const char* key) { return Block(object, "", key, false); }
  /// One of names; index receives its position.
  bool Choice(const json& object, const char* key, int& index, std::initializer_list<std::string_view> names) {
    return Choice(object, key, index, std::span(names.begin(), names.size()));
  }
  /// One of names; index receives its position.
  bool Choice(const json& object, const char* key, int& index, std::span<const std::string_view> names);

  /// The records in the array under key of text's root, each made by read(entry, reader) with a SkipEntry
  /// reader ("vehicle 3"); a faulty or repeated one is left out, and a text that is no such table gives
  /// none, each with an error.
  template <typename Record, typename Read, typename Name>
  static std::vector<Record> ReadRecords(std::string_view text, std::string_view file, const char* key,
                                         std::string_view kind, Read&& read, Name&& name);

  /// prefix + key, joined by one dot ("objectives[0]" + "finish" = "objectives[0].finish").
  static std::string Join(std::string_view prefix, std::string_view key);
  /// prefix + "[index]".
  static std::string Index(std::string_view prefix, size_t index);
  /// value as a fault line shows it: its JSON text, cut after about 60 characters and a few levels.
  static std::string Shown(const json& value);

 private:
  // Records a fault; a Warn reader logs it, followed by instead (what is done in its place).
  void Report(std::string_view field, std::string_view problem, std::string_view instead);
  // Reports that field must be allowed, not value; instead as for Report.
  void Refuse(std::string_view field, std::string_view allowed, const json& value, std::string_view instead);
  // The position in names of the string under key into index (untouched when absent); kept names
  // the value that stays.
  bool Pick(const json& object, std::string_view prefix, const char* key, std::span<const std::string_view> names,
            std::string_view kept, size_t& index);
  // A number in lo..hi, the lower end open when lowOpen.
  template <typename T>
  bool Real(const json& object, std::string_view prefix, const char* key, T& out, T lo, T hi, bool lowOpen,
            bool required);
  // A size each of whose three numbers lies in (0, hi]; shape names them.
  bool SizeOf(const json& object, std::string_view prefix, const char* key, Vector3& out, float hi,
              std::string_view shape);
  // Logs the first fault as an error of a record of kind that is left out.
  void LogSkipped(std::string_view kind) const;
  // Logs every fault as an error of a table of kind that gives no record.
  void LogUnread(std::string_view kind) const;

  std::string file_;
  TablePolicy policy_;
  std::string entry_;
  std::vector<std::string> faults_;
  std::string first_;
};

template <typename T>
bool TableReader::Choice(const json& object, std::string_view prefix, const char* key, T& out,
                         std::initializer_list<std::pair<std::string_view, T>> names) {
  std::vector<std::string_view> list;
  std::string_view kept;
  for (const auto& [name, value] : names) {
    if (kept.empty() && value == out) kept = name;
    list.push_back(name);
  }
  size_t index = list.size();
  if (!Pick(object, prefix, key, list, kept, index)) return false;
  if (index < list.size()) out = (names.begin() + index)->second;
  return true;
}

template <typename Read>
void TableReader::EachObject(const json& object, std::string_view prefix, const char* key, Read&& read) {
  const json* list = List(object, prefix, key, false);
  for (size_t i = 0; list && i < list->size(); ++i) {
    const std::string path = Index(Join(prefix, key), i);
    if (Object((*list)[i], path)) read((*list)[i], path);
  }
}

template <typename Record, typename Read, typename Name>
std::vector<Record> TableReader::ReadRecords(std::string_view text, std::string_view file, const char* key,
                                             std::string_view kind, Read&& read, Name&& name) {
  std::vector<Record> records;
  TableReader table{std::string(file), TablePolicy::SkipEntry};
  const std::optional<json> root = table.ParseObject(text);
  const json* list = root ? table.List(*root, "", key, true) : nullptr;
  if (!list) {
    table.LogUnread(kind);
    return records;
  }
  table.KnownKeys(*root, "", {key});
  for (size_t i = 0; i < list->size(); ++i) {
    TableReader reader(file, kind, i);
    if (!reader.Object((*list)[i], "")) {
      reader.LogSkipped(kind);
      continue;
    }
    Record record = read((*list)[i], reader);
    for (const Record& earlier : records)
      if (reader.ok() && name(earlier) == name(record))
        reader.Fail("name", Str("\"", name(record), "\" is taken by an earlier ", kind));
    if (reader.ok())
      records.push_back(std::move(record));
    else
      reader.LogSkipped(kind);
  }
  return records;
}

}  // namespace engine
