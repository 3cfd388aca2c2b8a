#pragma once
// What an object looks like: a primitive shape in a material colour. Drawing happens in the
// desktop session; headless runs keep the model only.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"

namespace engine {

/// Surface properties of a renderer.
struct Material {
  Color color = Color::White();
  /// Light the surface gives off itself, added to its lit colour (a lamp that is on); black for none.
  Color emission = Color::Black();
};

/// Draws its object as a primitive shape.
class Renderer : public Behaviour {
 public:
  Renderer() = default;
  explicit Renderer(PrimitiveType s) : shape(s) {}

  /// The shape drawn, centred in the object's local space: cube and sphere 1 across, capsule and
  /// cylinder 2 high by 1 across, plane 10 × 10, quad 1 × 1.
  PrimitiveType shape = PrimitiveType::Cube;
  /// The material, with its colour.
  Material material;
};

}  // namespace engine
