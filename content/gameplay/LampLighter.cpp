#include "content/gameplay/LampLighter.h"

#include "content/scenes/Shapes.h"
#include "platform/engine/Object.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"

#include <string_view>
#include <vector>

namespace content {

using engine::Color;
using engine::Renderer;
using engine::Transform;
using engine::Vector3;

namespace {
// What a lit lamp gives off, by the lamp's name in the builders.
const Color kStreetGlow{1, 0.85f, 0.55f, 1}, kHeadGlow{1, 0.95f, 0.75f, 1}, kTailGlow{0.9f, 0.1f, 0.05f, 1};
// A street lamp's pool of light: across, and how see-through (its glow is a share of the lamp's).
constexpr float kPoolAcross = 7, kPoolAlpha = 0.25f, kPoolGlow = 0.8f;
// The pavement's top, where a pool lies.
constexpr float kPavementTop = 0.17f;
// A head lamp's beam: reaching ahead, across, pitched down by degrees to meet the road, see-through.
constexpr float kBeamLength = 8, kBeamAcross = 1.4f, kBeamPitch = 6, kBeamAlpha = 0.14f, kBeamGlow = 0.3f;

Color Scaled(const Color& c, float share) { return {c.r * share, c.g * share, c.b * share, 1}; }

void StreetLamp(Renderer* head) {
  head->material.emission = kStreetGlow;
  Transform* parent = head->transform()->parent();
  const Vector3 at = head->transform()->position();
  // The pool lies in the parent's space; the street furniture stands unturned at the ground.
  const Vector3 local = parent ? parent->InverseTransformPoint({at.x, kPavementTop, at.z}) : Vector3{at.x, kPavementTop, at.z};
  engine::GameObject* pool =
      Look("Lamp light", kCylinder, parent, local, {kPoolAcross, 0.005f, kPoolAcross},
           {kStreetGlow.r, kStreetGlow.g, kStreetGlow.b, kPoolAlpha});
  pool->GetComponent<Renderer>()->material.emission = Scaled(kStreetGlow, kPoolGlow);
}

void HeadLamp(Renderer* lamp) {
  lamp->material.emission = kHeadGlow;
  Transform* t = lamp->transform();
  const Vector3 from = t->localPosition();
  engine::GameObject* beam = Look("Headlight beam", kCube, t->parent(), from + Vector3{0, -0.3f, kBeamLength * 0.5f},
                                  {kBeamAcross, 0.02f, kBeamLength}, {kHeadGlow.r, kHeadGlow.g, kHeadGlow.b, kBeamAlpha});
  beam->transform()->SetLocalRotation(engine::Quat::Euler(kBeamPitch, 0, 0));
  beam->GetComponent<Renderer>()->material.emission = Scaled(kHeadGlow, kBeamGlow);
}
}  // namespace

void LampLighter::Start() {
  if (lit_ > 0) return;
  // The list is taken first: lighting adds renderers of its own.
  const std::vector<Renderer*> renderers = engine::Object::FindObjectsOfType<Renderer>(true);
  for (Renderer* r : renderers) {
    const std::string_view name = r->gameObject()->name;
    if (name == "Lamp") StreetLamp(r);
    else if (name == "Headlight") HeadLamp(r);
    else if (name == "Tail light") r->material.emission = kTailGlow;
    else continue;
    ++lit_;
  }
}

}  // namespace content
