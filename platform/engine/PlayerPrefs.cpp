/*
 * Keeps the preferences as one JSON object in memory, shared by all the static methods through
 * State(). Getters look a key up with Find and check its JSON type; setters go through Put, which
 * marks the store dirty on a real change. Open binds the file and fills the store through Load,
 * and Save writes it back while it is dirty. Until Open has given a path, values can be set and
 * read but Save does nothing.
 */
#include "platform/engine/PlayerPrefs.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/JsonInt.h"
#include "platform/engine/Text.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
using json = nlohmann::ordered_json;

struct PrefsState {
  json values = json::object();
  std::filesystem::path file;
  bool dirty = false;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

const json* Find(std::string_view key) {
  auto& v = State().values;
  auto it = v.find(key);
  return it == v.end() ? nullptr : &*it;
}

void Put(std::string_view key, json value) {
  auto& s = State();
  auto& slot = s.values[std::string(key)];
  // JSON numbers compare equal across types, so 1 == 1.0 holds. Without the type check,
  // SetFloat(1.0f) over a stored integer 1 would return here and GetFloat would still give its
  // default. A new key starts as a null slot, which differs from the value and falls through.
  if (slot == value && slot.type() == value.type()) return;
  slot = std::move(value);
  s.dirty = true;
}

void KeepAside(const std::filesystem::path& file, const std::string& why) {
  auto aside = Files::MoveAside(file, ".corrupt");
  if (aside)
    Debug::LogWarning("Preferences file " + file.string() + " is unreadable (" + why + "); kept as " +
                      aside->string() + ", starting with empty preferences");
  else
    Debug::LogWarning("Preferences file " + file.string() + " is unreadable (" + why +
                      ") and could not be moved aside; starting with empty preferences");
}
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const json* v = Find(key);
  // The plain get<int>() relies on Load having dropped integers that do not fit an int.
  return v && v->is_number_integer() ? v->get<int>() : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const json* v = Find(key);
  return v && v->is_number_float() ? v->get<float>() : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const json* v = Find(key);
  return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, json(value)); }
// Widening to double is exact, so GetFloat's conversion back gives the same float.
void PlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, json(static_cast<double>(value))); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(key, json(std::string(value))); }

bool PlayerPrefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(std::string_view key) {
  auto& s = State();
  if (s.values.erase(std::string(key)) > 0) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
  auto& s = State();
  if (s.values.empty()) return;
  s.values = json::object();
  s.dirty = true;
}

void PlayerPrefs::Save() {
  auto& s = State();
  // An unbound store stays dirty, so its changes are still pending.
  if (!s.dirty || s.file.empty()) return;
  std::string error;
  // The flag is cleared after a successful write; on failure it stays set and the next Save tries
  // again.
  if (Files::WriteAllText(s.file, s.values.dump(2) + "\n", &error))
    s.dirty = false;
  else
    Debug::LogError("Preferences not saved: " + error);
}

void PlayerPrefs::Open(const std::filesystem::path& file) {
  auto& s = State();
  s.file = file;
  // Reset before the file is looked at, so a missing file leaves an empty, unmodified store.
  // Unsaved changes made before Open are dropped here.
  s.values = json::object();
  s.dirty = false;
  std::error_code ec;
  // With ec passed, a failed check does not throw and counts as a missing file.
  if (!std::filesystem::exists(file, ec)) return;
  auto text = Files::ReadAllText(file);
  std::string error = "cannot be read";
  // When the text could not be read, Load is skipped and the preset reason goes into the warning.
  if (!text || !Load(*text, file.string(), error)) KeepAside(file, error);
}

bool PlayerPrefs::Load(std::string_view text, std::string_view source, std::string& error) {
  auto& s = State();
  s.values = json::object();
  json parsed = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    error = parsed.is_discarded() ? "not valid JSON" : "not a JSON object";
    return false;
  }
  for (auto& [key, value] : parsed.items()) {
    // Integers are range-checked first: 3000000000 is dropped here, while 2.5 fails this test and
    // is stored. Booleans, nulls, arrays and objects end in the next branch. Neither case marks
    // the store dirty.
    if (value.is_number_integer() && !FitsInt(value))
      Debug::LogWarning(Str("Preferences file ", source, ": ignoring key \"", key, "\": ", value.dump(),
                            " is out of the integer range; its default is used"));
    else if (!value.is_number() && !value.is_string())
      Debug::LogWarning(Str("Preferences file ", source, ": ignoring key \"", key, "\" with an unsupported value"));
    else
      s.values[key] = std::move(value);
  }
  return true;
}

const std::filesystem::path& PlayerPrefs::FilePath() { return State().file; }
bool PlayerPrefs::Dirty() { return State().dirty; }

}  // namespace engine
