#pragma once
// A data table shipped in the content folder (effects, sounds, figure looks), read on first use and
// read again when the content folder changes (a test or a session pointing at other content). A
// file that cannot be read leaves the table empty, with one warning naming the file and what
// that means for the game.
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/Text.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// One content table of type T, parsed by a function of the file's text and name.
template <typename T>
class ContentTable {
 public:
  using Parser = T (*)(std::string_view text, std::string_view source);

  /// The table title ("Sound bank") at relative under the content folder, read with parse;
  /// unreadable tells the player's consequence of a missing file ("the game has no sounds").
  ContentTable(std::string_view title, std::filesystem::path relative, Parser parse, std::string_view unreadable)
      : title_(title), relative_(std::move(relative)), parse_(parse), unreadable_(unreadable) {}

  /// The table as read from the present content folder.
  T& Get() {
    const std::filesystem::path file = Application::dataPath() / relative_;
    if (file != file_) {
      file_ = file;
      if (auto text = Files::ReadAllText(file)) {
        table_ = parse_(*text, file.filename().string());
      } else {
        table_ = T{};
        Debug::LogWarning(Str(title_, " ", file.string(), " cannot be read; ", unreadable_));
      }
    }
    return table_;
  }

 private:
  std::string title_;
  std::filesystem::path relative_;
  Parser parse_;
  std::string unreadable_;
  std::filesystem::path file_;  // the file table_ was read from
  T table_{};
};

}  // namespace engine
