/*
 * Makes named pictures, recording a located file's path or none at all; no image data is read
 * here.
 */
#include "platform/ui/Sprite.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace engine {

std::shared_ptr<const Sprite> Sprite::Load(std::string_view name) {
  // The extension is added here, so callers pass "Icons/Dev" to find "Icons/Dev.png".
  auto file = Resources::Locate(std::string(name) + ".png");
  if (!file) {
    Debug::LogWarning("No picture resource named '" + std::string(name) + "'");
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::string(name);
  sprite->file = *file;
  return sprite;
}

std::shared_ptr<const Sprite> Sprite::Create(std::string name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  return sprite;
}

}  // namespace engine
