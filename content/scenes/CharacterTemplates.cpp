#include "content/scenes/CharacterTemplates.h"

#include "content/scenes/CharacterDress.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TableReader.h"
#include "platform/engine/Text.h"

namespace content {

using engine::GameObject;

namespace {
constexpr const char* kFile = "data/characters.json";

struct Character {
  std::string name;
  engine::FigureKind kind = engine::FigureKind::Adult;
  float height = 1.75f;  // metres [0.8, 2.2]
};

Character ReadCharacter(const nlohmann::json& e, engine::TableReader& r) {
  using engine::FigureKind;
  Character c;
  r.KnownKeys(e, "", {"name", "kind", "height"});
  r.Text(e, "", "name", c.name, false);
  r.Choice(e, "", "kind", c.kind,
           {{"adult", FigureKind::Adult}, {"child", FigureKind::Child}, {"worker", FigureKind::Worker},
            {"merchant", FigureKind::Merchant}});
  r.Number(e, "", "height", c.height, 0.8f, 2.2f, false);
  return c;
}

// A person standing on its origin, facing +z, on an animator (its rig), dressed as a figure when
// each copy wakes; an empty "Head" at eye height is what the citizen's gaze turns.
GameObject* BuildCharacter(const Character& c) {
  constexpr float kEyes = 0.93f;  // share of the height
  GameObject* root = GameObject::Create(c.name);
  root->AddComponent<engine::Animator>();
  auto* dress = root->AddComponent<CharacterDress>();
  dress->kind = c.kind;
  dress->height = c.height;
  GameObject::Create("Head", root->transform())->transform()->SetLocalPosition({0, c.height * kEyes, 0});
  return root;
}
}  // namespace

std::string CharacterResource(std::string_view name) { return std::string(kCharactersFolder) + std::string(name); }

void RegisterCharacterTemplates() {
  engine::TableReader reader(kFile, engine::TablePolicy::Warn);
  const auto table = reader.Open();
  const nlohmann::json* list = table ? reader.List(*table, "", "characters", true) : nullptr;
  if (!list) return;
  reader.KnownKeys(*table, "", {"characters"});
  for (size_t i = 0; i < list->size(); ++i) {
    reader.SetEntry(engine::Str("character ", i));
    if (!reader.Object((*list)[i], "")) continue;
    Character c = ReadCharacter((*list)[i], reader);
    if (c.name.empty()) {
      reader.Fail("name", "is missing; the character is skipped");
      continue;
    }
    engine::Resources::RegisterTemplate(CharacterResource(c.name), [c] { return BuildCharacter(c); });
  }
}

}  // namespace content
