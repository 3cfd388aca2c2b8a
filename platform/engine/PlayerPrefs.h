#pragma once
// The persistent preference store: ints, floats and strings by key, kept as JSON in the data
// folder's "prefs.json". Changes are written atomically at the end of any frame that made them
// and at quit. A missing file is an empty store; an unreadable one is moved aside with a warning.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The process-wide preference store.
class PlayerPrefs {
 public:
  /// Integer under key, or defaultValue when absent or not an integer.
  static int GetInt(std::string_view key, int defaultValue = 0);
  /// Float under key, or defaultValue when absent or not a float.
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  /// String under key, or defaultValue when absent or not a string.
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  /// Stores an integer.
  static void SetInt(std::string_view key, int value);
  /// Stores a float.
  static void SetFloat(std::string_view key, float value);
  /// Stores a string.
  static void SetString(std::string_view key, std::string_view value);
  /// True when key holds a value of any type.
  static bool HasKey(std::string_view key);
  /// Removes key.
  static void DeleteKey(std::string_view key);
  /// Removes every key.
  static void DeleteAll();
  /// Writes the store now if it changed.
  static void Save();

  /// Binds the store to a file and loads it (a missing file gives an empty store).
  static void Open(const std::filesystem::path& file);
  /// Replaces the values with those of a preferences text (prefs.json's content); source names it
  /// in warnings. A key with a value of another kind, or an integer an int cannot hold, is left
  /// out with a warning, so reads of it give their default. False, with the store empty and the
  /// reason in error, when the text is not a JSON object.
  static bool Load(std::string_view text, std::string_view source, std::string& error);
  /// The file the store is bound to (empty before Open).
  static const std::filesystem::path& FilePath();
  /// True when there are changes not yet written.
  static bool Dirty();
};

}  // namespace engine
