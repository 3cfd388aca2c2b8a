/*
 * Reads table entries into object definitions and builds scene objects from them, both by
 * recursion through the children. Reading gathers faults in the reader and goes on after most of
 * them, so a definition is fit to build only when Read returned true. Building has two steps:
 * Build makes the objects and queues their components, then AddComponents adds these, so that a
 * component can refer to an object built after its own. The queue points into the definitions,
 * which must stay in place until it is used.
 */
#include "content/gameplay/LevelObjects.h"

#include "content/gameplay/LevelKit.h"
#include "content/scenes/Shapes.h"
#include "content/scenes/Widgets.h"
#include "game/FrontBackParkingCheck.h"
#include "platform/engine/Text.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <array>

namespace content {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Str;
using engine::TableReader;
using json = nlohmann::json;
using Collider = LevelObjectDefinition::Collider;

namespace {
// Largest size and heaviest body an entry may have, and the farthest a child may stand from its parent.
constexpr float kMaxSize = 500, kMaxMass = 100000, kMaxOffset = 500;
// Turns are given in degrees within a full turn either way.
constexpr float kMaxTurn = 360;

// A shape word of the tables and the two definition fields it sets. Choice reads the word through
// the member called name, here and in ColliderName.
struct ShapeName {
  const char* name;
  PrimitiveType type;
  bool drawn;
};
// "none" keeps the Cube type although nothing is drawn, so an undrawn trigger zone gets a box
// collider from AddCollider.
constexpr std::array<ShapeName, 5> kShapes{{{"box", PrimitiveType::Cube, true},
                                            {"cylinder", PrimitiveType::Cylinder, true},
                                            {"sphere", PrimitiveType::Sphere, true},
                                            {"capsule", PrimitiveType::Capsule, true},
                                            {"none", PrimitiveType::Cube, false}}};

struct ColliderName {
  const char* name;
  Collider collider;
};
constexpr std::array<ColliderName, 3> kColliders{
    {{"solid", Collider::Solid}, {"trigger", Collider::Trigger}, {"none", Collider::None}}};

// Looks up the word at key and passes the matching entry to take. A missing key is no fault and
// leaves the caller's default; a word not in choices is reported with the full list, and take is
// not called.
template <typename T, size_t N, typename Out>
bool Choice(TableReader& reader, const json& entry, std::string_view field, const char* key,
            const std::array<T, N>& choices, Out&& take) {
  std::string text;
  if (!entry.contains(key)) return true;
  if (!reader.Text(entry, field, key, text, true)) return false;
  for (const T& c : choices)
    if (text == c.name) {
      take(c);
      return true;
    }
  std::string names;
  for (const T& c : choices) names += (names.empty() ? "\"" : ", \"") + std::string(c.name) + "\"";
  reader.Fail(TableReader::Join(field, key), Str("must be one of ", names, ", not \"", text, "\""));
  return false;
}

// The collider that fits the shape drawn, sized to it, with the object standing on its base.
void AddCollider(GameObject* go, const LevelObjectDefinition& def) {
  // Half the height up, so that the collider's middle matches the model's: a box 2 high is centred
  // at 1 and reaches from 0 to 2.
  const engine::Vector3 centre{0, def.size.y * 0.5f, 0};
  engine::Collider* collider = nullptr;
  switch (def.shape) {
    case PrimitiveType::Sphere: {
      auto* sphere = go->AddComponent<engine::SphereCollider>();
      // The widest axis decides: size {2, 1, 4} gives a radius of 2.
      sphere->SetRadius(0.5f * std::max({def.size.x, def.size.y, def.size.z}));
      collider = sphere;
      break;
    }
    case PrimitiveType::Capsule:
    case PrimitiveType::Cylinder: {
      auto* capsule = go->AddComponent<engine::CapsuleCollider>();
      // Cylinders collide as capsules as well. The wider side gives the radius, so size {1, 3, 2}
      // makes a capsule of radius 1 and height 3.
      capsule->SetRadius(0.5f * std::max(def.size.x, def.size.z));
      capsule->SetHeight(def.size.y);
      collider = capsule;
      break;
    }
    default: {
      auto* box = go->AddComponent<engine::BoxCollider>();
      box->SetSize(def.size);
      collider = box;
      break;
    }
  }
  collider->SetCenter(centre);
  collider->SetIsTrigger(def.collider == Collider::Trigger);
}

// A parking zone tells the front of a bay from its back by its name.
void CheckParkingZone(TableReader& reader, std::string_view field, const LevelObjectDefinition& def) {
  for (const ComponentDefinition& c : def.components)
    if (c.type == "FrontBackParkingCheck" && def.name != FrontBackParkingCheck::kFront && def.name != FrontBackParkingCheck::kBack)
      reader.Fail(TableReader::Join(field, "name"), Str("must be \"", FrontBackParkingCheck::kFront, "\" or \"",
                                                        FrontBackParkingCheck::kBack, "\" for a FrontBackParkingCheck, not \"",
                                                        def.name, "\""));
}

// A primitive's model is centred on its object, and cylinders and capsules are 2 high: the model is
// lifted onto the base and scaled to the size.
void AddModel(GameObject* go, const LevelObjectDefinition& def) {
  const bool tall = def.shape == PrimitiveType::Cylinder || def.shape == PrimitiveType::Capsule;
  // A cylinder 3 high is scaled by 1.5, which doubles to 3, and lifted by 1.5, so it stands from 0
  // to 3.
  const engine::Vector3 scale{def.size.x, tall ? def.size.y * 0.5f : def.size.y, def.size.z};
  Look("Model", def.shape, go->transform(), {0, def.size.y * 0.5f, 0}, scale, def.color);
}
}  // namespace

bool LevelObjects::Read(TableReader& reader, const json& entry, std::string_view field, float half,
                        LevelObjectDefinition& out) {
  return Read(reader, entry, field, half, 0, out);
}

bool LevelObjects::ReadList(TableReader& reader, const json& list, std::string_view field, float half,
                            std::vector<LevelObjectDefinition>& out) {
  return ReadList(reader, list, field, half, 0, out);
}

// Fills out as far as the entry allows, even when there are faults. The result covers the entry
// with its components and children: it is false as soon as one of them added a fault.
bool LevelObjects::Read(TableReader& reader, const json& entry, std::string_view field, float half, int depth,
                        LevelObjectDefinition& out) {
  if (!reader.Object(entry, field)) return false;
  const size_t before = reader.faults().size();
  // Read first, because it decides which fields the entry may have.
  reader.Text(entry, field, "template", out.templateName, false);
  const bool piece = !out.templateName.empty();
  if (piece) {
    // An unknown piece takes no size either, so it is held to the shorter list and then reported
    // by the HasPiece check.
    if (LevelKit::PieceTakesSize(out.templateName))
      reader.Known(entry, field,
                   {"name", "template", "tag", "at", "heading", "pitch", "roll", "size", "active", "components", "children"});
    else
      reader.Known(entry, field, {"name", "template", "tag", "at", "heading", "pitch", "roll", "active", "components", "children"});
    if (!LevelKit::HasPiece(out.templateName))
      reader.Fail(TableReader::Join(field, "template"),
                  Str("names no kit piece (there are: ", LevelKit::PieceNames(), "), not \"", out.templateName, "\""));
    reader.Text(entry, field, "name", out.name, false);
    // Records that a size was given, since out.size holds {1, 1, 1} either way. Without this
    // MakePiece could not tell when to use the default, and an unsized Ramp would be 1 wide
    // instead of 7.
    out.sized = entry.contains("size");
    reader.Size(entry, field, "size", out.size, kMaxSize);
  } else {
    // "template" is allowed here too, because an entry with an empty one counts as a plain shape.
    reader.Known(entry, field, {"name", "template", "tag", "shape", "at", "heading", "pitch", "roll", "size", "color",
                                "collider", "mass", "active", "components", "children"});
    // Required here, whereas a piece left without a name keeps the one its copy has.
    reader.Text(entry, field, "name", out.name, true);
    Choice(reader, entry, field, "shape", kShapes, [&](const ShapeName& s) {
      out.shape = s.type;
      out.drawn = s.drawn;
    });
    reader.Size(entry, field, "size", out.size, kMaxSize);
    // Starts from the default colour, which is replaced only when Colour returns true; the alpha
    // is then 1.
    engine::Vector3 rgb{out.color.r, out.color.g, out.color.b};
    if (reader.Colour(entry, field, "color", rgb)) out.color = {rgb.x, rgb.y, rgb.z, 1};
    Choice(reader, entry, field, "collider", kColliders, [&](const ColliderName& c) { out.collider = c.collider; });
    reader.Number(entry, field, "mass", out.mass, 0, kMaxMass, false);
  }
  reader.Text(entry, field, "tag", out.tag, false);
  reader.Bool(entry, field, "active", out.active);
  reader.PointWithin(entry, field, "at", out.at, half, true, true);
  reader.Number(entry, field, "heading", out.heading, -kMaxTurn, kMaxTurn, false);
  reader.Number(entry, field, "pitch", out.pitch, -kMaxTurn, kMaxTurn, false);
  reader.Number(entry, field, "roll", out.roll, -kMaxTurn, kMaxTurn, false);
  if (const json* list = reader.Member(entry, field, "components", false)) {
    const std::string at = TableReader::Join(field, "components");
    if (reader.Array(*list, at))
      for (size_t i = 0; i < list->size(); ++i) {
        ComponentDefinition component;
        // A refused component is left out of the list, but its fault still makes the whole Read
        // return false.
        if (LevelKit::ReadComponent(reader, (*list)[i], TableReader::Index(at, i), component))
          out.components.push_back(std::move(component));
      }
  }
  // Must follow the reading of both name and components, as it compares them. A piece with such a
  // component needs a name in the table, because an empty one fails the check.
  CheckParkingZone(reader, field, out);
  if (const json* children = reader.Member(entry, field, "children", false)) {
    const std::string at = TableReader::Join(field, "children");
    // Entries of the table's list have depth 0, so objects at depth 8 are still read, but a
    // "children" field on one of them is a fault. Children are placed relative to their parent and
    // get the ±500 limit in place of half.
    if (depth < kMaxNesting) ReadList(reader, *children, at, kMaxOffset, depth + 1, out.children);
    else reader.Fail(at, Str("nest too deep: children may stand at most ", kMaxNesting, " levels below an entry"));
  }
  return reader.faults().size() == before;
}

bool LevelObjects::ReadList(TableReader& reader, const json& list, std::string_view field, float half, int depth,
                            std::vector<LevelObjectDefinition>& out) {
  if (!reader.Array(list, field)) return false;
  bool good = true;
  for (size_t i = 0; i < list.size(); ++i) {
    LevelObjectDefinition def;
    // Read stands before "&& good" so that entries after a faulty one are read and reported too.
    good = Read(reader, list[i], TableReader::Index(field, i), half, depth, def) && good;
    // Faulty entries are added as well, so the definitions keep the order and count of the list.
    out.push_back(std::move(def));
  }
  return good;
}

GameObject* LevelObjects::Build(const LevelObjectDefinition& def, engine::Transform* parent) {
  // Lives only for this call: the queue is filled and used up while def is certain to exist.
  std::vector<Pending> pending;
  GameObject* go = Build(def, parent, pending);
  AddComponents(pending, LevelScope{parent, nullptr});
  return go;
}

// Skips entries whose object reference is empty. The component pointer is followed without a
// check, so the definitions must still be where Build saw them.
void LevelObjects::AddComponents(const std::vector<Pending>& pending, const LevelScope& scope) {
  for (const Pending& p : pending)
    if (p.object) LevelKit::AddComponent(p.object.get(), *p.component, scope);
}

// Builds the object, then its children below it, queueing components on the way. For an unknown
// piece it returns null before queueing or building anything beneath it.
GameObject* LevelObjects::Build(const LevelObjectDefinition& def, engine::Transform* parent, std::vector<Pending>& pending) {
  GameObject* go = nullptr;
  if (!def.templateName.empty()) {
    go = LevelKit::MakePiece(def);
    if (!go) return nullptr;
    // An empty name leaves the copy the name it was given when it was made.
    if (!def.name.empty()) go->name = def.name;
  } else {
    go = GameObject::Create(def.name);
    if (def.drawn) AddModel(go, def);
    // An undrawn shape collides only as a trigger zone, when it is given one.
    if (def.drawn ? def.collider != Collider::None : def.collider == Collider::Trigger) AddCollider(go, def);
    if (def.mass > 0) go->AddComponent<engine::Rigidbody>()->SetMass(def.mass);
  }
  // Comes after MakePiece, so a tag from the table replaces the piece's own.
  if (!def.tag.empty()) go->tag = def.tag;
  go->transform()->SetParent(parent, false);
  // Position and turn are local, so at and heading count from the parent, or from the scene when
  // there is none.
  go->transform()->SetLocalPosition(def.at);
  // A positive turn about x points the nose down, while a positive pitch means nose up, hence the
  // minus: pitch 10 becomes -10, the same sign FitRamp uses for its rising board. Roll is reversed
  // likewise.
  go->transform()->SetLocalRotation(engine::Quat::Euler(-def.pitch, def.heading, -def.roll));
  // Queued before the children are built, so a parent's components are added ahead of its
  // children's. The pointer refers to the element inside def, not to a copy.
  for (const ComponentDefinition& c : def.components) pending.push_back({go, &c});
  for (const LevelObjectDefinition& child : def.children) Build(child, go->transform(), pending);
  // Done last, once the children are in place. The queued components are added later still, to an
  // object that is already inactive.
  if (!def.active) go->SetActive(false);
  return go;
}

}  // namespace content
