/*
 * Turns the level's nested object definitions into one flat list with world poses, then scans that
 * list for broken references and badly placed respawn points. Check builds the list first, derives
 * the respawn points from it, and hands both to the checks that need them. The list points back
 * into the LevelDefinition and copies nothing from it but poses and field paths, so the definition
 * must stay unchanged and alive while a check runs. Faults go to the table reader under the path
 * of the field they concern.
 */
#include "content/gameplay/LevelChecks.h"

#include "content/gameplay/LevelKit.h"
#include "game/FailScript.h"
#include "platform/engine/Text.h"

#include <cmath>
#include <map>

namespace content {

using engine::Quaternion;
using engine::Str;
using engine::TableReader;
using engine::Vector3;

namespace {
// One object of the level, where it stands in the world.
struct Placed {
  // Borrowed from the LevelDefinition, which must outlive this entry.
  const LevelObjectDefinition* def;
  // The path of the object in the table, kept so that a fault can name where it was written.
  std::string field;
  Vector3 position;
  Quaternion rotation;
};

// Adds the object, then its children depth first. A child's place is relative to its parent: under
// an unturned parent at (10, 0, 0), a child at (0, 0, 5) stands at (10, 0, 5).
void Walk(const LevelObjectDefinition& def, const std::string& field, const Vector3& position, const Quaternion& rotation,
          std::vector<Placed>& out) {
  const Vector3 at = position + rotation * def.at;
  // Pitch and roll change sign on their way into Euler while heading does not; the zone tests
  // depend on this matching how the level is really built.
  const Quaternion turn = rotation * engine::Quat::Euler(-def.pitch, def.heading, -def.roll);
  out.push_back({&def, field, at, turn});
  for (size_t i = 0; i < def.children.size(); ++i)
    Walk(def.children[i], TableReader::Index(TableReader::Join(field, "children"), i), at, turn, out);
}

// Objectives without a finish are skipped. Both lists start from the world origin, unturned.
std::vector<Placed> Objects(const LevelDefinition& level) {
  std::vector<Placed> out;
  const Quaternion none{1, 0, 0, 0};
  for (size_t i = 0; i < level.objectives.size(); ++i)
    if (level.objectives[i].finish)
      Walk(*level.objectives[i].finish, TableReader::Join(TableReader::Index("objectives", i), "finish"), {0, 0, 0}, none, out);
  for (size_t i = 0; i < level.objects.size(); ++i) Walk(level.objects[i], TableReader::Index("objects", i), {0, 0, 0}, none, out);
  return out;
}

// The object's own tag wins over its template's. PieceTag may give null, which a std::string must
// not be built from, hence the empty fallback.
std::string TagOf(const LevelObjectDefinition& def) {
  if (!def.tag.empty()) return def.tag;
  const char* tag = LevelKit::PieceTag(def.templateName);
  return tag ? tag : "";
}

// True when point lies in the zone's box (its size standing on its base, turned with it).
bool Inside(const Placed& zone, const Vector3& point) {
  // The point is moved into the zone's own axes, so a turned box can be tested like a straight
  // one. With a size of (4, 2, 6), x may run from -2 to 2, z from -3 to 3 and y from -0.5 to 2,
  // edges included.
  const Vector3 size = LevelKit::PieceSize(*zone.def);
  const Vector3 local = glm::inverse(zone.rotation) * (point - zone.position);
  return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.z) <= size.z * 0.5f && local.y >= -0.5f &&
         local.y <= size.y;
}

void CheckReferences(TableReader& reader, const std::vector<Placed>& objects) {
  // Names are counted over the whole level before any reference is looked at, so a component may
  // name an object that comes later in the table. Unnamed objects are not counted, and a shared
  // name is a fault only if something refers to it.
  std::map<std::string, int> named;
  for (const Placed& p : objects)
    if (!p.def->name.empty()) ++named[p.def->name];
  std::vector<LevelKit::Reference> references;
  for (const Placed& p : objects)
    for (const ComponentDefinition& c : p.def->components) LevelKit::References(c, references);
  for (const LevelKit::Reference& r : references) {
    const auto found = named.find(r.name);
    if (found == named.end())
      reader.Fail(r.field, Str("names \"", r.name, "\", which is no object of this level"));
    else if (found->second > 1)
      reader.Fail(r.field, Str("names \"", r.name, "\", the name of ", found->second,
                               " objects of this level; give the one meant a name of its own"));
  }
}

using Points = std::vector<std::pair<std::string, Vector3>>;

// Where a vehicle may be sent back to: the level's start and its respawn markers.
Points RespawnPoints(const LevelDefinition& level, const std::vector<Placed>& objects) {
  Points points{{"the level's spawn", level.spawn}};
  // Either the tag or the template is enough, so a marker whose tag was overridden in the table
  // still counts.
  for (const Placed& p : objects)
    if (TagOf(*p.def) == "Reset" || p.def->templateName == "RespawnMarker")
      points.push_back({Str("the respawn marker ", p.field), p.position});
  return points;
}

void CheckRespawnPoints(TableReader& reader, const Points& points, const std::vector<Placed>& objects) {
  for (const Placed& zone : objects) {
    if (TagOf(*zone.def) != "FailCollider") continue;
    for (const auto& [where, point] : points)
      if (Inside(zone, point))
        reader.Fail(zone.field, Str("is a fail zone without a respawn point to send the vehicle back to: ", where,
                                    " lies inside it, so a vehicle sent there would fall in again"));
  }
}

// Water fails a level only under the name its copies get, and a vehicle put back into it would
// lose the level at once.
void CheckWater(TableReader& reader, const Points& points, const std::vector<Placed>& objects) {
  for (const Placed& water : objects) {
    if (water.def->templateName != "WaterCollider") continue;
    // An empty name passes, and so does the copies' name written out in full.
    if (!water.def->name.empty() && water.def->name != FailScript::kWater)
      reader.Fail(TableReader::Join(water.field, "name"),
                  Str("must be left out: water fails a level only under its copies' name \"", FailScript::kWater,
                      "\", not \"", water.def->name, "\""));
    // Tested whatever the water is called, so one piece can be reported both for its name and for
    // its place.
    for (const auto& [where, point] : points)
      if (Inside(water, point))
        reader.Fail(water.field, Str("is water over ", where, ": a vehicle sent back there would lose the level at once"));
  }
}
}  // namespace

void LevelChecks::Check(TableReader& reader, const LevelDefinition& level) {
  const std::vector<Placed> objects = Objects(level);
  CheckReferences(reader, objects);
  const Points points = RespawnPoints(level, objects);
  CheckRespawnPoints(reader, points, objects);
  CheckWater(reader, points, objects);
}

}  // namespace content
