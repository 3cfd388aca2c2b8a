#pragma once
// The pedestrians' character templates, built from data/characters.json and registered as the
// resources "Mirelund/Characters/<name>". Each is a figure of a person at its height — legs,
// torso, arms and a child "Head" — on an animator (its rig): adults and children by their size,
// workers with a hard hat and a high-visibility vest, merchants with an apron and a cap.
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
