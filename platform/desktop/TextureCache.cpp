/*
 * Maps each picture path to an OpenGL texture name, decoding the file on the first request and
 * answering later ones from the map. The cache owns the names, so callers must not delete them,
 * and its destructor needs the context still current.
 */
#include "platform/desktop/TextureCache.h"

#include "platform/engine/Debug.h"

#include <GL/glcorearb.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace desktop {

TextureCache::~TextureCache() {
  for (const auto& [file, texture] : textures_)
    if (texture) glDeleteTextures(1, &texture);
}

unsigned TextureCache::Get(const std::filesystem::path& file) {
  if (auto it = textures_.find(file); it != textures_.end()) return it->second;
  unsigned texture = 0;
  int width = 0, height = 0, channels = 0;
  // Asking for 4 channels makes stb expand every picture to RGBA, matching the upload format
  // below.
  if (stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4)) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps, and none are made here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, 0);
    stbi_image_free(pixels);
  } else {
    engine::Debug::LogWarning("Desktop: cannot read the picture " + file.string() + ": " + stbi_failure_reason());
  }
  // A failure is stored as 0 too, so an unreadable file is neither retried nor logged again.
  textures_.emplace(file, texture);
  return texture;
}

}  // namespace desktop
