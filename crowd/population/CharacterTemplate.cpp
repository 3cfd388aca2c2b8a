/*
 * Tries a name as a full resource name first and inside the characters' folder second, so "Baker"
 * can also find "Mirelund/Characters/Baker".
 */
#include "crowd/population/CharacterTemplate.h"

#include "platform/engine/Resources.h"

#include <string>

namespace crowd {

engine::GameObject* FindCharacterTemplate(std::string_view name) {
  if (engine::Resources::HasTemplate(name)) return engine::Resources::LoadTemplate(name);
  const std::string inFolder = std::string(kCharactersFolder) + std::string(name);
  return engine::Resources::HasTemplate(inFolder) ? engine::Resources::LoadTemplate(inFolder) : nullptr;
}

}  // namespace crowd
