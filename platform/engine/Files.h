#pragma once
// Whole-file text access. Writes are atomic: the text goes to a temporary file beside the
// target ("<name>.tmp-XXXXXX"), is flushed to disk and renamed over it, so an interrupted write
// leaves the old file whole. A writer holds a lock on its temporary file until the rename, so the
// temporaries of killed writers can be told from those of live ones and removed.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Writes one file atomically: Write as often as needed, then Commit; without Commit the
/// target is untouched and the temporary file is removed.
class AtomicFileWriter {
 public:
  /// Opens a temporary file beside target; Ok() tells whether that worked.
  explicit AtomicFileWriter(std::filesystem::path target);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  /// True while every step so far has succeeded.
  bool Ok() const { return fd_ >= 0 && error_.empty(); }
  /// What went wrong, empty while Ok.
  const std::string& Error() const { return error_; }
  /// Appends bytes to the temporary file.
  bool Write(std::string_view bytes);
  /// Flushes, closes and renames the temporary file over the target.
  bool Commit();

 private:
  void Fail(const std::string& what);

  std::filesystem::path target_;
  std::filesystem::path temp_;
  int fd_ = -1;
  std::string error_;
};

/// Whole-file text helpers.
class Files {
 public:
  /// The file's whole content, or nothing when it cannot be read.
  static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
  /// Replaces the file's content atomically, creating its folder; false (and error set) on failure.
  static bool WriteAllText(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);
  /// Removes the file if it exists; false only when it exists and cannot be removed.
  static bool Delete(const std::filesystem::path& path);
  /// True when a regular file is there.
  static bool Exists(const std::filesystem::path& path);
  /// Renames path to path + suffix (then ".1", ".2", … if taken) and returns the new path,
  /// or nothing when the rename failed. Used to keep an unreadable file rather than lose it.
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix);
  /// Removes the temporary files that writers killed before their rename left in folder (not
  /// below it); those of writers still at work are kept. Returns how many went.
  static int RemoveStaleTemporaries(const std::filesystem::path& folder);
  /// Creates folder when missing and checks that a file can be written in it; false, with the
  /// reason in error, when not.
  static bool PrepareWritableFolder(const std::filesystem::path& folder, std::string& error);
};

}  // namespace engine
