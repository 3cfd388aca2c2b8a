/*
 * Encodes the frame as a PNG in memory and hands the finished bytes to engine::Files in one call,
 * so a failed encoding never reaches the file.
 */
#include "platform/desktop/Screenshot.h"

#include "platform/engine/Files.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace desktop {

bool Screenshot::WritePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgb,
                          std::string& error) {
  // The encoder trusts the size it is given, so the buffer must match exactly: 4 × 2 pixels need
  // 24 bytes.
  if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3) {
    error = "no frame to write";
    return false;
  }
  std::string png;
  auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 3, rgb.data(), width * 3)) {
    error = "cannot encode the frame as PNG";
    return false;
  }
  return engine::Files::WriteAllText(path, png, &error);
}

}  // namespace desktop
