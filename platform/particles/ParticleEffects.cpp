#include "platform/particles/ParticleEffects.h"

#include "platform/engine/ContentTable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/TableEntryReader.h"
#include "platform/engine/Text.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
using nlohmann::json;

using Effects = std::vector<std::pair<std::string, ParticleSettings>>;

Effects& TheTable() {
  static ContentTable<Effects> table("Particle effect table", "Resources/Particles/effects.json",
                                     &ParticleEffects::Parse, "effects keep their defaults");
  return table.Get();
}

void ReadDirection(const json& e, TableEntryReader& r, Vector3& out) {
  auto it = e.find("direction");
  if (it == e.end()) return;
  if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() || !(*it)[2].is_number())
    return r.Fail("'direction' must be [x, y, z]");
  const Vector3 d{(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
  if (Vec3::Magnitude(d) < 1e-3f) return r.Fail("'direction' must not be zero");
  out = Vec3::Normalized(d);
}

ParticleSettings ReadEffect(const json& e, TableEntryReader& r, std::string& name) {
  ParticleSettings s;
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
  s.main.endSize = s.main.startSize;
  r.Number(e, "endSize", s.main.endSize, 0, 100, true);
  r.Colour(e, "color", s.main.startColor);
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
  return s;
}
}  // namespace

std::vector<std::pair<std::string, ParticleSettings>> ParticleEffects::Parse(std::string_view text,
                                                                             std::string_view source) {
  std::vector<std::pair<std::string, ParticleSettings>> effects;
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("effects") || !root["effects"].is_array()) {
    Debug::LogError(Str(source, ": not a particle effect table (an object with an \"effects\" array)"));
    return effects;
  }
  const json& list = root["effects"];
  for (size_t i = 0; i < list.size(); ++i) {
    TableEntryReader reader(source, "effect", i);
    std::string name;
    if (!list[i].is_object()) reader.Fail("not an object");
    ParticleSettings settings = reader.ok() ? ReadEffect(list[i], reader, name) : ParticleSettings{};
    for (const auto& [earlier, unused] : effects)
      if (reader.ok() && earlier == name) reader.Fail(Str("the name \"", name, "\" is taken by an earlier effect"));
    if (!reader.ok()) {
      Debug::LogError(Str(reader.Where(), " skipped: ", reader.error()));
      continue;
    }
    effects.emplace_back(std::move(name), settings);
  }
  return effects;
}

const ParticleSettings* ParticleEffects::Find(std::string_view name) {
  for (const auto& [n, settings] : TheTable())
    if (n == name) return &settings;
  Debug::LogWarning(Str("Particle effects: no effect named \"", name, "\""));
  return nullptr;
}

}  // namespace engine
