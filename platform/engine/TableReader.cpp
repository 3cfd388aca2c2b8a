// The table reader's sources, fault lines, structure checks and paths; TableFields.cpp holds the
// typed field readers.
#include "platform/engine/TableReader.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"

namespace engine {

namespace {
// What a Warn reader does in place of a table it cannot read.
constexpr std::string_view kBuiltIn = "keeping the built-in values";
}  // namespace

// The entry name starts empty, so faults carry the file name alone until SetEntry is called.
TableReader::TableReader(std::string file, TablePolicy policy) : file_(std::move(file)), policy_(policy) {}

// ReadRecords makes a new one of these per list item, so the faults of one entry cannot mark the
// next as bad. The index counts from 0.
TableReader::TableReader(std::string_view file, std::string_view kind, size_t index)
    : file_(file), policy_(TablePolicy::SkipEntry), entry_(Str(kind, " ", index)) {}

std::optional<std::string> TableReader::ReadText(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / file_;
  auto text = Files::ReadAllText(path);
  if (!text) Report("", Str("cannot be read (", path.string(), ")"), kBuiltIn);
  return text;
}

std::optional<TableReader::json> TableReader::Parse(std::string_view text) {
  // With exceptions turned off, a syntax error comes back as a discarded value instead of being
  // thrown. Comments count as syntax errors here.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    Report("", "is not valid JSON", kBuiltIn);
    return std::nullopt;
  }
  return root;
}

std::optional<TableReader::json> TableReader::ParseObject(std::string_view text) {
  auto root = Parse(text);
  // A failed Parse has already reported its fault, so only a well-formed root of the wrong type is
  // refused here.
  if (root && !root->is_object()) {
    Refuse("", "an object { ... }", *root, kBuiltIn);
    return std::nullopt;
  }
  return root;
}

std::optional<TableReader::json> TableReader::Open() {
  const auto text = ReadText(Application::dataPath());
  return text ? ParseObject(*text) : std::nullopt;
}

std::string TableReader::Where() const { return entry_.empty() ? file_ : Str(file_, ": ", entry_); }

// Where faults are recorded, whatever the policy: a Warn reader also keeps them, so its ok() turns
// false too. For entry "level 3", a missing speed is stored as "file: level 3: speed is missing"
// in faults_ and, if first, as "speed is missing" in first_. The instead text appears only in the
// warning.
void TableReader::Report(std::string_view field, std::string_view problem, std::string_view instead) {
  std::string what = field.empty() ? std::string(problem) : Str(field, " ", problem);
  std::string line = Str(Where(), ": ", what);
  if (policy_ == TablePolicy::Warn) Debug::LogWarning(instead.empty() ? line : Str(line, "; ", instead));
  if (faults_.empty()) first_ = std::move(what);
  faults_.push_back(std::move(line));
}

void TableReader::Fail(std::string_view field, std::string_view what) { Report(field, what, ""); }

bool TableReader::Object(const json& value, std::string_view field) {
  if (value.is_object()) return true;
  Refuse(field, "an object { ... }", value, "ignored");
  return false;
}

bool TableReader::Array(const json& value, std::string_view field) {
  if (value.is_array()) return true;
  Refuse(field, "a list [ ... ]", value, "ignored");
  return false;
}

void TableReader::KnownKeys(const json& object, std::string_view prefix,
                            std::initializer_list<std::string_view> known) {
  // Iterating a list would give its positions as keys and report "0", "1" and so on as unknown, so
  // anything but an object is passed over without a fault.
  if (!object.is_object()) return;
  for (const auto& [key, value] : object.items()) {
    bool found = false;
    for (std::string_view k : known) found = found || k == key;
    if (found) continue;
    constexpr std::string_view kUnknown = "is not a field of this table (a typo?)";
    // Logged directly, bypassing Report, so ok() stays true and a stray key does not cost the
    // entry. Under the other policies it counts as a fault.
    if (policy_ == TablePolicy::SkipEntry)
      Debug::LogWarning(Str(Where(), ": ", Join(prefix, key), " ", kUnknown, "; ignored"));
    else
      Report(Join(prefix, key), kUnknown, "ignored");
  }
}

// The pointer refers into object and is good only while that value lives unchanged. An explicit
// null in the table counts as present, so it reaches the caller's type check and is not reported
// as missing.
const TableReader::json* TableReader::Member(const json& object, std::string_view prefix, const char* key,
                                             bool required) {
  auto it = object.find(key);
  if (it != object.end()) return &*it;
  if (required) Report(Join(prefix, key), "is missing", "");
  return nullptr;
}

// Null covers both an absent member and one of the wrong type; only the latter, or a missing
// required member, adds a fault.
const TableReader::json* TableReader::Block(const json& object, std::string_view prefix, const char* key,
                                            bool required) {
  const json* v = Member(object, prefix, key, required);
  return v && Object(*v, Join(prefix, key)) ? v : nullptr;
}

const TableReader::json* TableReader::List(const json& object, std::string_view prefix, const char* key,
                                           bool required) {
  const json* v = Member(object, prefix, key, required);
  return v && Array(*v, Join(prefix, key)) ? v : nullptr;
}

void TableReader::LogSkipped(std::string_view kind) const {
  // Uses error(), which lacks the file and entry, because Where() supplies them here. The lines in
  // faults_ already begin with them, so LogUnread adds no prefix.
  Debug::LogError(Str(Where(), ": ", error(), "; the ", kind, " is skipped"));
}

void TableReader::LogUnread(std::string_view kind) const {
  for (const std::string& fault : faults_) Debug::LogError(Str(fault, "; no ", kind, " is read"));
}

std::string TableReader::Join(std::string_view prefix, std::string_view key) {
  // Must precede back(), which is undefined on an empty view. A prefix that already ends in a dot
  // gets no second one: "a." and "b" give "a.b".
  if (prefix.empty()) return std::string(key);
  return Str(prefix, prefix.back() == '.' ? "" : ".", key);
}

std::string TableReader::Index(std::string_view prefix, size_t index) { return Str(prefix, "[", index, "]"); }

}  // namespace engine
