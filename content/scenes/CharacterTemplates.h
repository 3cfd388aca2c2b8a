#pragma once
// The pedestrians' character templates, built from data/characters.json and registered as the
// resources "Mirelund/Characters/<name>". Each is a person on an animator (its rig) with a child
// "Head", drawn as a figure of its kind (adult, child, worker in hard hat and vest, merchant in cap
// and apron) at about its height, each copy dressed differently (CharacterDress).
#include "crowd/population/CharacterTemplate.h"

#include <string>
#include <string_view>

namespace content {

/// Folder of the character templates among the resources.
inline constexpr std::string_view kCharactersFolder = crowd::kCharactersFolder;

/// Registers every template of data/characters.json (each is built when first loaded).
void RegisterCharacterTemplates();
/// The resource name of the template called name.
std::string CharacterResource(std::string_view name);

}  // namespace content
