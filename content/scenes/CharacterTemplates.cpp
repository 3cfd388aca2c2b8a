/*
 * Turns the character table into resource templates. RegisterCharacterTemplates reads the rows at
 * once, but a figure is built only when its registered function runs BuildFigure on a stored
 * Character. BuildFigure derives the body's measures from height and kind, then adds the worker's
 * or merchant's extra parts.
 */
#include "content/scenes/CharacterTemplates.h"

#include "content/scenes/Shapes.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TableReader.h"
#include "platform/engine/Text.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

namespace {
constexpr const char* kFile = "data/characters.json";

enum class Kind { Adult, Child, Worker, Merchant };

// These defaults stand for whatever a row leaves out. The name has no default, and a row without
// one is skipped.
struct Character {
  std::string name;
  Kind kind = Kind::Adult;
  float height = 1.75f;  // metres [0.8, 2.2]
  Color skin{0.9f, 0.72f, 0.58f, 1}, hair{0.2f, 0.15f, 0.1f, 1}, shirt{0.5f, 0.5f, 0.5f, 1},
      trousers{0.25f, 0.25f, 0.3f, 1};
  Color accent = Color::White();  // a worker's hat and vest, a merchant's apron and cap
};

Character ReadCharacter(const nlohmann::json& e, engine::TableReader& r) {
  Character c;
  r.KnownKeys(e, "", {"name", "kind", "height", "skin", "hair", "shirt", "trousers", "accent"});
  r.Text(e, "", "name", c.name, false);
  r.Choice(e, "", "kind", c.kind,
           {{"adult", Kind::Adult}, {"child", Kind::Child}, {"worker", Kind::Worker}, {"merchant", Kind::Merchant}});
  r.Number(e, "", "height", c.height, 0.8f, 2.2f, false);
  r.Colour(e, "", "skin", c.skin, false);
  r.Colour(e, "", "hair", c.hair, false);
  r.Colour(e, "", "shirt", c.shirt, false);
  r.Colour(e, "", "trousers", c.trousers, false);
  r.Colour(e, "", "accent", c.accent, false);
  return c;
}

// A person standing on its origin, facing +z. The share of the height each part takes follows an
// adult's; a child's head is larger for its size.
GameObject* BuildFigure(const Character& c) {
  GameObject* root = GameObject::Create(c.name);
  root->AddComponent<engine::Animator>();
  Transform* t = root->transform();
  const float h = c.height, child = c.kind == Kind::Child ? 1.0f : 0.0f;
  // The torso takes what legs and head leave, so the three always add up to the height. An adult
  // of 1.75 gets head 0.2275, legs 0.8225 and torso 0.70; a child of 1.2 gets 0.204, 0.528 and
  // 0.468.
  const float head = h * (0.13f + 0.04f * child), legs = h * (0.47f - 0.03f * child), torso = h - legs - head;
  const float shoulders = h * 0.26f, depth = shoulders * 0.55f, limb = h * 0.055f;
  constexpr auto kCapsule = PrimitiveType::Capsule, kSphere = PrimitiveType::Sphere, kCube = PrimitiveType::Cube;
  constexpr auto kCylinder = PrimitiveType::Cylinder;

  // A capsule is 2 high and 1 across at scale 1.
  Look("Legs", kCapsule, t, {0, legs * 0.5f, 0}, {shoulders * 0.72f, legs * 0.5f, depth * 0.8f}, c.trousers);
  const float waist = legs, chest = legs + torso * 0.5f;
  // Half the torso's length would be a scale of 0.5; 0.55 makes the capsule a tenth longer, 0.77
  // for a torso of 0.70, so it overlaps legs and head without a gap.
  Look("Torso", kCapsule, t, {0, chest, 0}, {shoulders, torso * 0.55f, depth}, c.shirt);
  // Half the shoulders plus half a limb puts each arm's inner side against the torso: about 0.276
  // from the middle at height 1.75.
  for (float side : {-1.0f, 1.0f})
    Look("Arm", kCapsule, t, {side * (shoulders * 0.5f + limb * 0.5f), waist + torso * 0.45f, 0},
         {limb, torso * 0.48f, limb}, c.shirt);
  GameObject* headObject = Look("Head", kSphere, t, {0, legs + torso + head * 0.5f, 0}, {head * 0.82f, head, head * 0.9f}, c.skin);
  Transform* skull = headObject->transform();
  // Parts on the head are placed in the head's unit space.
  Look("Hair", kSphere, skull, {0, 0.18f, -0.06f}, {1.04f, 0.7f, 1.04f}, c.hair);

  if (c.kind == Kind::Worker) {
    // Offsets and sizes here are shares of the head, so hats fit every height: 0.42 is about 0.096
    // m above the centre of a 0.2275 m head.
    Look("Hard hat", kCylinder, skull, {0, 0.42f, 0}, {1.25f, 0.12f, 1.25f}, c.accent);
    // Slightly wider and deeper than the torso, so the vest's faces stay outside the shirt.
    Look("Vest", kCube, t, {0, chest, 0}, {shoulders * 1.04f, torso * 0.8f, depth * 1.08f}, c.accent);
  } else if (c.kind == Kind::Merchant) {
    Look("Cap", kCylinder, skull, {0, 0.4f, 0}, {0.95f, 0.18f, 0.95f}, c.accent);
    // The torso's front lies at half its depth; 0.52 sets the thin apron just ahead of it, on the
    // +z side the figure faces.
    Look("Apron", kCube, t, {0, waist + torso * 0.2f, depth * 0.52f}, {shoulders * 0.8f, torso * 1.1f, 0.03f}, c.accent);
  }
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
    // Set before the row is read, so that messages about it carry its index, counted from 0.
    reader.SetEntry(engine::Str("character ", i));
    // A row that is not an object is passed over and the rest are still registered.
    if (!reader.Object((*list)[i], "")) continue;
    Character c = ReadCharacter((*list)[i], reader);
    if (c.name.empty()) {
      reader.Fail("name", "is missing; the character is skipped");
      continue;
    }
    // The character is captured by value because the function runs after this loop's c is gone.
    engine::Resources::RegisterTemplate(CharacterResource(c.name), [c] { return BuildFigure(c); });
  }
}

}  // namespace content
