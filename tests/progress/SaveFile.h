#pragma once
// Reading and writing the save file the way a player with a text editor would.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace progress_test {

using Json = nlohmann::ordered_json;

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline Json ReadJson(const std::filesystem::path& path) { return Json::parse(ReadText(path)); }

// The file's inode: an atomic replacement gives a new one, an untouched file keeps its own.
inline ino_t Inode(const std::filesystem::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace progress_test
