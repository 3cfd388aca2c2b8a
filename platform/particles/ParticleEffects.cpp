/*
 * Loads the named particle effects from a JSON table and looks them up by name. Find goes through
 * a table built on first use, whose text Parse turns into records by running ReadEffect on an
 * entry. ReadEffect starts from the defaults of ParticleSettings and overwrites them field by
 * field, so an entry need only state what differs. Some defaults derive from fields read earlier,
 * which makes the order of the reads matter.
 */
#include "platform/particles/ParticleEffects.h"

#include "platform/engine/ContentTable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/TableReader.h"
#include "platform/engine/Text.h"

namespace engine {

namespace {
using nlohmann::json;

using Effects = std::vector<std::pair<std::string, ParticleSettings>>;

Effects& TheTable() {
  static ContentTable<Effects> table("Particle effect table", "Resources/Particles/effects.json",
                                     &ParticleEffects::Parse, "effects keep their defaults");
  return table.Get();
}

using Effect = Effects::value_type;

// Leaves out untouched when the member is absent or faulty. A valid vector is stored at unit
// length: [0, 3, 4] has length 5 and becomes (0, 0.6, 0.8). Near-zero vectors are refused because
// they cannot be normalised.
void ReadDirection(const json& e, TableReader& r, Vector3& out) {
  const json* v = r.Member(e, "", "direction", false);
  if (!v) return;
  if (!v->is_array() || v->size() != 3 || !(*v)[0].is_number() || !(*v)[1].is_number() || !(*v)[2].is_number())
    return r.Fail("direction", Str("must be [x, y, z], not ", TableReader::Shown(*v)));
  const Vector3 d{(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
  if (Vec3::Magnitude(d) < 1e-3f) return r.Fail("direction", "must not be zero");
  out = Vec3::Normalized(d);
}

Effect ReadEffect(const json& e, TableReader& r) {
  Effect effect;
  auto& [name, s] = effect;
  r.KnownKeys(e, "", {"name", "duration", "loop", "playOnAwake", "lifetime", "speed", "jitter", "size", "endSize",
                      "color", "endColor", "gravity", "drag", "maxParticles", "destroyWhenDone", "rate", "burst",
                      "direction", "angle", "radius"});
  r.Text(e, "name", name, true);
  r.Number(e, "duration", s.main.duration, 0, 600);
  r.Bool(e, "loop", s.main.loop);
  r.Bool(e, "playOnAwake", s.main.playOnAwake);
  r.Number(e, "lifetime", s.main.startLifetime, 0, 60);
  r.Number(e, "speed", s.main.startSpeed, 0, 200, true);
  r.Number(e, "jitter", s.main.jitter, 0, 1, true);
  r.Number(e, "size", s.main.startSize, 0, 100);
  // Must follow the read of size: an entry with size 2 and no endSize stays at 2 instead of
  // shrinking to the struct's 0.5.
  s.main.endSize = s.main.startSize;
  r.Number(e, "endSize", s.main.endSize, 0, 100, true);
  r.Colour(e, "color", s.main.startColor);
  // Without an endColor the particle fades out in its own start colour; the struct's default would
  // also drift it towards white.
  s.main.endColor = {s.main.startColor.r, s.main.startColor.g, s.main.startColor.b, 0};
  r.Colour(e, "endColor", s.main.endColor);
  r.Number(e, "gravity", s.main.gravityModifier, -10, 10, true);
  r.Number(e, "drag", s.main.drag, 0, 1, true);
  r.Integer(e, "maxParticles", s.main.maxParticles, 1, 10000);
  r.Bool(e, "destroyWhenDone", s.main.destroyWhenDone);
  r.Number(e, "rate", s.emission.rateOverTime, 0, 10000, true);
  r.Integer(e, "burst", s.emission.burstCount, 0, 10000);
  ReadDirection(e, r, s.shape.direction);
  r.Number(e, "angle", s.shape.angle, 0, 180, true);
  r.Number(e, "radius", s.shape.radius, 0, 100, true);
  return effect;
}
}  // namespace

std::vector<std::pair<std::string, ParticleSettings>> ParticleEffects::Parse(std::string_view text,
                                                                             std::string_view source) {
  return TableReader::ReadRecords<Effect>(text, source, "effects", "effect", ReadEffect,
                                          [](const Effect& e) { return e.first; });
}

// A linear search where the first match wins. The result points into the table and is not a copy.
const ParticleSettings* ParticleEffects::Find(std::string_view name) {
  for (const auto& [n, settings] : TheTable())
    if (n == name) return &settings;
  Debug::LogWarning(Str("Particle effects: no effect named \"", name, "\""));
  return nullptr;
}

}  // namespace engine
