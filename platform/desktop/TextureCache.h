#pragma once
// Picture files as OpenGL textures, loaded once each.
#include <filesystem>
#include <map>

namespace desktop {

/// Loads image files into textures on first use and keeps them; needs a current GL context.
class TextureCache {
 public:
  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The texture of file, or 0 when it cannot be read (logged once).
  unsigned Get(const std::filesystem::path& file);

 private:
  std::map<std::filesystem::path, unsigned> textures_;
};

}  // namespace desktop
