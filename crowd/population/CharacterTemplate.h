#pragma once
// Where the pedestrians' character templates are found among the resources: a population names
// a template by its resource name or by its own name within the characters' folder.
#include "platform/engine/GameObject.h"

#include <string_view>

namespace crowd {

/// Resource folder of the character templates: "Mirelund/Characters/<name>".
inline constexpr std::string_view kCharactersFolder = "Mirelund/Characters/";

/// The template whose resource name is name, else the one named name in kCharactersFolder; null
/// when there is neither.
engine::GameObject* FindCharacterTemplate(std::string_view name);

}  // namespace crowd
