#include "content/gameplay/LevelKit.h"

#include "content/scenes/Shapes.h"
#include "content/scenes/Widgets.h"
#include "game/ObjectiveTrigger.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Text.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

#include <array>
#include <functional>

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Str;
using engine::TableReader;
using engine::Vector3;

namespace {
constexpr auto kCube = engine::PrimitiveType::Cube;
constexpr auto kCylinder = engine::PrimitiveType::Cylinder;

// The finish point: a trigger volume over a glowing pad, marked by corner posts and a tall beacon
// that is seen from down the street.
constexpr float kFinishSide = 9, kFinishHeight = 4, kBeaconHeight = 14;
GameObject* FinishMarker() {
  GameObject* root = GameObject::Create("FinishMarker");
  auto* volume = root->AddComponent<engine::BoxCollider>();
  volume->SetIsTrigger(true);
  volume->SetSize({kFinishSide, kFinishHeight, kFinishSide});
  volume->SetCenter({0, kFinishHeight * 0.5f, 0});
  engine::Transform* t = root->transform();
  const Color green{0.15f, 0.85f, 0.3f, 1}, yellow{1, 0.85f, 0.1f, 1}, dark{0.1f, 0.1f, 0.1f, 1};
  Look("Pad", kCylinder, t, {0, 0.03f, 0}, {kFinishSide, 0.02f, kFinishSide}, green);
  Look("Ring", kCylinder, t, {0, 0.04f, 0}, {kFinishSide * 0.7f, 0.02f, kFinishSide * 0.7f}, {0.1f, 0.55f, 0.2f, 1});
  const float corner = kFinishSide * 0.5f - 0.3f;
  for (float x : {-corner, corner})
    for (float z : {-corner, corner}) {
      Look("Post", kCube, t, {x, 0.6f, z}, {0.25f, 1.2f, 0.25f}, yellow);
      Look("Post cap", kCube, t, {x, 1.25f, z}, {0.3f, 0.1f, 0.3f}, dark);
    }
  Look("Beacon", kCylinder, t, {0, kBeaconHeight * 0.5f, 0}, {0.5f, kBeaconHeight * 0.5f, 0.5f}, {0.3f, 1, 0.45f, 0.55f});
  Look("Beacon light", engine::PrimitiveType::Sphere, t, {0, kBeaconHeight + 0.3f, 0}, {1.4f, 1.4f, 1.4f}, yellow);
  return root;
}

// A traffic cone that can be knocked over.
GameObject* Cone() {
  GameObject* root = GameObject::Create("Cone");
  root->tag = "prop";
  auto* box = root->AddComponent<engine::BoxCollider>();
  box->SetSize({0.45f, 0.75f, 0.45f});
  box->SetCenter({0, 0.375f, 0});
  root->AddComponent<engine::Rigidbody>()->SetMass(4);
  engine::Transform* t = root->transform();
  const Color orange{1, 0.42f, 0.05f, 1};
  Look("Base", kCube, t, {0, 0.03f, 0}, {0.5f, 0.06f, 0.5f}, {0.15f, 0.15f, 0.15f, 1});
  Look("Body", kCylinder, t, {0, 0.36f, 0}, {0.34f, 0.3f, 0.34f}, orange);
  Look("Band", kCylinder, t, {0, 0.42f, 0}, {0.3f, 0.06f, 0.3f}, Color::White());
  Look("Tip", kCylinder, t, {0, 0.7f, 0}, {0.14f, 0.05f, 0.14f}, orange);
  return root;
}

// A red-and-white road barrier that stays where it is put.
GameObject* Barrier() {
  GameObject* root = GameObject::Create("Barrier");
  auto* box = root->AddComponent<engine::BoxCollider>();
  box->SetSize({3, 1, 0.6f});
  box->SetCenter({0, 0.5f, 0});
  engine::Transform* t = root->transform();
  Look("Base", kCube, t, {0, 0.2f, 0}, {3, 0.4f, 0.6f}, {0.75f, 0.75f, 0.72f, 1});
  for (int i = 0; i < 5; ++i)
    Look("Stripe", kCube, t, {-1.2f + 0.6f * static_cast<float>(i), 0.7f, 0}, {0.6f, 0.6f, 0.5f},
         i % 2 == 0 ? Color{0.85f, 0.1f, 0.1f, 1} : Color::White());
  return root;
}

struct Piece {
  const char* name;
  GameObject* (*build)();
};
constexpr std::array<Piece, 3> kPieces{{{"FinishMarker", FinishMarker}, {"Cone", Cone}, {"Barrier", Barrier}}};

std::string TemplateName(std::string_view piece) { return Str("Kit/", piece); }

const Piece* FindPiece(std::string_view name) {
  for (const Piece& p : kPieces)
    if (name == p.name) return &p;
  return nullptr;
}

// Components the tables add by type name: how their fields are checked, and how they are added.
struct ComponentKind {
  const char* type;
  bool (*read)(TableReader&, const nlohmann::json&, std::string_view);
  void (*add)(GameObject*, const nlohmann::json&);
};

bool NoFields(TableReader& reader, const nlohmann::json& entry, std::string_view field) {
  const size_t before = reader.faults().size();
  reader.Known(entry, field, {"type"});
  return reader.faults().size() == before;
}

constexpr std::array<ComponentKind, 1> kComponents{{
    {"ObjectiveTrigger", NoFields, [](GameObject* go, const nlohmann::json&) { go->AddComponent<ObjectiveTrigger>(); }},
}};

std::string ComponentTypes() {
  std::string names;
  for (const ComponentKind& k : kComponents) names += (names.empty() ? "" : ", ") + std::string(k.type);
  return names;
}
}  // namespace

bool LevelKit::HasPiece(std::string_view name) { return FindPiece(name) != nullptr; }

std::string LevelKit::PieceNames() {
  std::string names;
  for (const Piece& p : kPieces) names += (names.empty() ? "" : ", ") + std::string(p.name);
  return names;
}

GameObject* LevelKit::MakePiece(std::string_view name) {
  const Piece* piece = FindPiece(name);
  if (!piece) return nullptr;
  const std::string key = TemplateName(name);
  static bool registered = false;
  if (!registered) {
    registered = true;
    for (const Piece& p : kPieces) engine::Resources::RegisterTemplate(TemplateName(p.name), p.build);
  }
  return engine::Object::Instantiate(engine::Resources::LoadTemplate(key));
}

bool LevelKit::ReadComponent(TableReader& reader, const nlohmann::json& entry, std::string_view field,
                             ComponentDefinition& out) {
  if (!reader.Object(entry, field)) return false;
  std::string type;
  if (!reader.Text(entry, field, "type", type, true)) return false;
  for (const ComponentKind& k : kComponents) {
    if (type != k.type) continue;
    if (!k.read(reader, entry, field)) return false;
    out.type = type;
    out.fields = entry;
    return true;
  }
  reader.Fail(TableReader::Join(field, "type"), Str("names no component (there are: ", ComponentTypes(), ")"));
  return false;
}

void LevelKit::AddComponent(GameObject* go, const ComponentDefinition& def) {
  for (const ComponentKind& k : kComponents)
    if (def.type == k.type) k.add(go, def.fields);
}

}  // namespace content
