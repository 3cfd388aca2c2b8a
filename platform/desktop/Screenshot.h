#pragma once
// Writes a frame as a PNG file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

/// PNG encoding of captured frames.
class Screenshot {
 public:
  /// Writes width × height RGB pixels (top row first) to path atomically; false, with error set,
  /// when encoding or writing fails.
  static bool WritePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgb,
                       std::string& error);
};

}  // namespace desktop
