/*
 * Finds pieces and components by name in their tables, checks component entries of the level
 * tables, and turns definitions into scene objects and components. ReadComponent matches an entry
 * with the field list of its type and hands each field to a checker, which reports faults to the
 * reader. The checked values are thrown away and the JSON entry itself is kept, so References and
 * AddComponent rely on ReadComponent having accepted it. MakePiece registers the builders as
 * templates once, then copies and fits them.
 */
#include "content/gameplay/LevelKit.h"

#include "content/gameplay/LevelPieces.h"
#include "platform/audio/SoundBank.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Text.h"
#include "platform/particles/ParticleEffects.h"
#include "platform/vehicle/VehicleCatalog.h"

namespace content {

using engine::GameObject;
using engine::Str;
using json = nlohmann::json;
using Type = ComponentField::Type;
using engine::TableReader;
using engine::Vector3;

namespace {
// The one key that registering and loading share: "Cone" becomes "Kit/Cone".
std::string TemplateName(std::string_view piece) { return Str("Kit/", piece); }

// Points into the static piece table, so the result stays valid; null means that no piece has the
// name.
const LevelPiece* FindPiece(std::string_view name) {
  for (const LevelPiece& p : LevelPieces())
    if (name == p.name) return &p;
  return nullptr;
}

const LevelComponent* FindComponent(std::string_view type) {
  for (const LevelComponent& k : LevelComponents())
    if (type == k.type) return &k;
  return nullptr;
}

// Joins what the name callback picks from each item with ", ", for fault messages; an empty list
// gives an empty text.
template <typename List, typename Name>
std::string Names(const List& list, Name name) {
  std::string names;
  for (const auto& item : list) names += (names.empty() ? "" : ", ") + std::string(name(item));
  return names;
}

bool KnownClip(std::string_view name) {
  for (const auto& recipe : engine::SoundBank::Recipes())
    if (recipe.name == name) return true;
  return false;
}

bool KnownVehicle(std::string_view name) {
  // Loaded when the first vehicle name is checked and kept from then on, so later names cost just
  // a lookup.
  static const vehicle::VehicleCatalog catalog = vehicle::VehicleCatalog::Load();
  return catalog.Find(name) != nullptr;
}

// Compares word with each whole part between bars: in "a|bc" the parts are "a" and "bc", so "b" is
// no match. Empty choices hold one empty part, which an empty word would match; Named turns empty
// words away first.
bool IsChoice(std::string_view word, std::string_view choices) {
  for (size_t from = 0; from <= choices.size();) {
    const size_t bar = choices.find('|', from);
    const std::string_view choice = choices.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from);
    if (choice == word) return true;
    if (bar == std::string_view::npos) break;
    from = bar + 1;
  }
  return false;
}

// A list of lo to hi non-empty texts at key.
bool TextList(TableReader& reader, const json& entry, std::string_view field, const ComponentField& f) {
  const json* list = reader.Member(entry, field, f.key, f.required);
  if (!list) return true;
  const std::string at = TableReader::Join(field, f.key);
  bool good = list->is_array() && list->size() >= f.lo && list->size() <= f.hi;
  // Stops at the first bad text, because the whole list gets a single fault.
  for (size_t i = 0; good && i < list->size(); ++i)
    good = (*list)[i].is_string() && !(*list)[i].get_ref<const std::string&>().empty();
  if (!good)
    reader.Fail(at, Str("must be a list of ", f.lo, " to ", f.hi, f.type == Type::Objects ? " object names" : " texts",
                        ", not ", TableReader::Shown(*list)));
  return good;
}

bool PointList(TableReader& reader, const json& entry, std::string_view field, const ComponentField& f) {
  const json* list = reader.Member(entry, field, f.key, f.required);
  if (!list) return true;
  const std::string at = TableReader::Join(field, f.key);
  if (!reader.Array(*list, at)) return false;
  if (list->size() < f.lo) {
    reader.Fail(at, Str("needs at least ", f.lo, " points"));
    return false;
  }
  bool good = true;
  engine::Vector3 p;
  // Point stands before "&& good" so that it runs for the points after a bad one too, and each bad
  // point is reported. p is only scratch space.
  for (size_t i = 0; i < list->size(); ++i) good = reader.Point((*list)[i], TableReader::Index(at, i), p, false) && good;
  return good;
}

// A named thing (clip, effect, vehicle, choice) that must be among those there are.
bool Named(TableReader& reader, const json& entry, std::string_view field, const ComponentField& f) {
  std::string name;
  // An optional name that is left out or empty passes without a lookup; a required one does not.
  if (!reader.Text(entry, field, f.key, name, f.required) || name.empty()) return name.empty() && !f.required;
  // Stays null when the name is found, and otherwise holds the start of the message. Choice
  // reports for itself, since its message lists the choices.
  const char* what = nullptr;
  switch (f.type) {
    case Type::Clip: what = KnownClip(name) ? nullptr : "names no sound clip (Resources/Audio/clips.json)"; break;
    case Type::Effect: what = engine::ParticleEffects::Find(name) ? nullptr : "names no particle effect (Resources/Particles/effects.json)"; break;
    case Type::Vehicle: what = KnownVehicle(name) ? nullptr : "names no vehicle of data/vehicles.json"; break;
    case Type::Choice:
      if (!IsChoice(name, f.choices)) {
        reader.Fail(TableReader::Join(field, f.key), Str("must be one of ", f.choices, ", not \"", name, "\""));
        return false;
      }
      break;
    default: break;
  }
  if (what) reader.Fail(TableReader::Join(field, f.key), Str(what, ", not \"", name, "\""));
  return what == nullptr;
}

// Checks one field by its declared type. The values land in locals and are dropped, because the
// definition keeps the JSON. Object names are checked as texts only; References hands them out for
// checking against the level.
bool ReadField(TableReader& reader, const json& entry, std::string_view field, const ComponentField& f) {
  switch (f.type) {
    case Type::Number: {
      float v = 0;
      return reader.Number(entry, field, f.key, v, f.lo, f.hi, f.required);
    }
    case Type::Integer: {
      int v = 0;
      return reader.Int(entry, field, f.key, v, static_cast<int>(f.lo), static_cast<int>(f.hi), f.required);
    }
    case Type::Flag: {
      bool v = false;
      return reader.Bool(entry, field, f.key, v);
    }
    case Type::Object: {
      std::string v;
      return reader.Text(entry, field, f.key, v, f.required);
    }
    case Type::Objects:
    case Type::Texts: return TextList(reader, entry, field, f);
    case Type::Points: return PointList(reader, entry, field, f);
    case Type::Colour: {
      engine::Vector3 v;
      return reader.Colour(entry, field, f.key, v);
    }
    case Type::Clip:
    case Type::Effect:
    case Type::Vehicle:
    case Type::Choice: return Named(reader, entry, field, f);
  }
  return false;
}
}  // namespace

bool LevelKit::HasPiece(std::string_view name) { return FindPiece(name) != nullptr; }

const char* LevelKit::PieceTag(std::string_view name) {
  const LevelPiece* piece = FindPiece(name);
  return piece ? piece->tag : nullptr;
}

// A plain shape has no template name, finds no piece and gives def.size. An unsized Ramp gives its
// default {7, 1.5, 9}. A piece without a fit function gives def.size too, not the dimensions it is
// built with.
engine::Vector3 LevelKit::PieceSize(const LevelObjectDefinition& def) {
  const LevelPiece* piece = FindPiece(def.templateName);
  if (!piece) return def.size;
  return def.sized || !piece->fit ? def.size : piece->defaultSize;
}

bool LevelKit::PieceTakesSize(std::string_view name) {
  const LevelPiece* piece = FindPiece(name);
  return piece && piece->fit;
}

std::string LevelKit::PieceNames() { return Names(LevelPieces(), [](const LevelPiece& p) { return p.name; }); }

GameObject* LevelKit::MakePiece(const LevelObjectDefinition& def) {
  const LevelPiece* piece = FindPiece(def.templateName);
  if (!piece) return nullptr;
  static bool registered = false;
  if (!registered) {
    registered = true;
    // Registers the whole table at once, on the first call that names a real piece.
    for (const LevelPiece& p : LevelPieces()) engine::Resources::RegisterTemplate(TemplateName(p.name), p.build);
  }
  GameObject* copy = engine::Object::Instantiate(engine::Resources::LoadTemplate(TemplateName(def.templateName)));
  if (!copy) return nullptr;
  if (piece->tag) copy->tag = piece->tag;
  // Fits the copy and not the template: FitRamp, FitDeck and FitPit add parts, which would
  // otherwise pile up in the template and show in later copies.
  if (piece->fit) piece->fit(copy, def.sized ? def.size : piece->defaultSize);
  return copy;
}

bool LevelKit::ReadComponent(TableReader& reader, const json& entry, std::string_view field, ComponentDefinition& out) {
  if (!reader.Object(entry, field)) return false;
  std::string type;
  if (!reader.Text(entry, field, "type", type, true)) return false;
  const LevelComponent* kind = FindComponent(type);
  if (!kind) {
    reader.Fail(TableReader::Join(field, "type"),
                Str("names no component (there are: ", Names(LevelComponents(), [](const LevelComponent& k) { return k.type; }),
                    ")"));
    return false;
  }
  // The reader's faults may come from earlier entries as well, so this entry is judged by whether
  // their number grows.
  const size_t before = reader.faults().size();
  // Reports keys the component does not have, so that a misspelt optional field is not silently
  // ignored.
  for (const auto& [key, value] : entry.items()) {
    bool known = key == "type";
    for (const ComponentField& f : kind->fields) known = known || key == f.key;
    if (!known)
      reader.Fail(TableReader::Join(field, key),
                  kind->fields.empty() ? Str("is not a field of ", type, " (it has none)")
                                       : Str("is not a field of ", type, " (it has ",
                                             Names(kind->fields, [](const ComponentField& f) { return f.key; }), ")"));
  }
  // The result is not needed: checking goes on after a bad field so that one reading reports the
  // others too, and the fault count below decides.
  for (const ComponentField& f : kind->fields) ReadField(reader, entry, field, f);
  if (reader.faults().size() != before) return false;
  // Written only once the entry has passed, so a refused entry leaves out as it was.
  out.type = type;
  out.fields = entry;
  out.field = std::string(field);
  return true;
}

void LevelKit::References(const ComponentDefinition& def, std::vector<Reference>& out) {
  const LevelComponent* kind = FindComponent(def.type);
  if (!kind) return;
  for (const ComponentField& f : kind->fields) {
    // Optional fields may be absent, and indexing a const JSON object with a missing key is
    // undefined. The get calls below would throw on a value that is not text, which ReadComponent
    // has ruled out.
    if (!def.fields.contains(f.key)) continue;
    const std::string at = TableReader::Join(def.field, f.key);
    if (f.type == Type::Object) out.push_back({def.fields[f.key].get<std::string>(), at});
    if (f.type == Type::Objects)
      for (size_t i = 0; i < def.fields[f.key].size(); ++i)
        out.push_back({def.fields[f.key][i].get<std::string>(), TableReader::Index(at, i)});
  }
}

void LevelKit::AddComponent(GameObject* go, const ComponentDefinition& def, const LevelScope& scope) {
  // An unknown type adds nothing and reports nothing; ReadComponent has already refused such
  // entries.
  if (const LevelComponent* kind = FindComponent(def.type)) kind->add(go, def.fields, scope);
}

}  // namespace content
