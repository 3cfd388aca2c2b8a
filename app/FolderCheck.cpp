/*
 * Tests the data folder first, then the content folder, and stops at the first that fails, so at
 * most one message is printed.
 */
#include "app/FolderCheck.h"

#include "platform/engine/Files.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace sirens::app {

namespace fs = std::filesystem;

bool CheckFolders(const engine::EngineConfig& config) {
  std::string error;
  if (!engine::Files::PrepareWritableFolder(config.dataDir, error)) {
    std::fprintf(stderr, "sirens: the data folder cannot be used (%s); choose another with --data-dir\n", error.c_str());
    return false;
  }
  // Given an error code, is_directory answers false instead of throwing when a path cannot be
  // examined, so that case ends in the message below too.
  std::error_code ec;
  const fs::path& content = config.contentDir;
  if (!fs::is_directory(content / "data", ec) || !fs::is_directory(content / "Resources", ec)) {
    std::fprintf(stderr, "sirens: %s is not the game's content folder (it has no data/ and Resources/ folders); "
                 "give the right one with --content-dir\n", content.c_str());
    return false;
  }
  return true;
}

}  // namespace sirens::app
