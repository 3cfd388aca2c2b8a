#include "content/gameplay/SkyLook.h"

#include "content/gameplay/LampLighter.h"
#include "platform/engine/Atmosphere.h"
#include "platform/engine/Light.h"
#include "platform/engine/Transform.h"

namespace content {

using engine::Color;

namespace {
// The grey cloud turns a colour to: its own brightness, a little towards blue.
Color Overcast(const Color& c, float cloud) {
  const float luma = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  const Color grey{luma * 0.95f, luma * 0.97f, luma * 1.03f, c.a};
  return {c.r + (grey.r - c.r) * cloud, c.g + (grey.g - c.g) * cloud, c.b + (grey.b - c.b) * cloud, c.a};
}
}  // namespace

void DressSky(engine::GameObject* sun, const SkyTable::Time& time, const SkyTable::Weather& weather) {
  // The light shines down at the sun's elevation, away from its bearing.
  sun->transform()->SetEulerAngles({time.elevation, time.bearing, 0});
  auto* light = sun->GetComponent<engine::Light>();
  if (!light) light = sun->AddComponent<engine::Light>();
  // The strength goes into the colour: the light's intensity is the game's to set for the device.
  const float strength = time.intensity * (1 - weather.cloud);
  light->color = {time.sunColour.r * strength, time.sunColour.g * strength, time.sunColour.b * strength, 1};
  auto* air = sun->GetComponent<engine::Atmosphere>();
  if (!air) air = sun->AddComponent<engine::Atmosphere>();
  air->ambient = Overcast(time.ambient, weather.cloud);
  air->zenith = Overcast(time.zenith, weather.cloud);
  air->horizon = Overcast(time.horizon, weather.cloud);
  air->sunGlow = time.sunGlow * (1 - weather.cloud);
  air->rain = weather.rain;
  air->wetness = weather.wetness;
  air->hazeDistance = weather.haze;
  if (time.lamps && !sun->GetComponent<LampLighter>()) sun->AddComponent<LampLighter>();
}

}  // namespace content
