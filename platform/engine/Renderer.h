#pragma once
// What an object looks like: a primitive shape in a material colour. Drawing happens in the
// desktop session; headless runs keep the model only. The enabled renderers on active objects are
// kept in one list, so that drawing reads them without walking the scene.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"

#include <cstdint>
#include <vector>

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
  /// Copies shape and material; the copy joins the list when it is enabled.
  Renderer(const Renderer& other) : Behaviour(other), shape(other.shape), material(other.material) {}
  Renderer& operator=(const Renderer&) = delete;

  /// The shape drawn, centred in the object's local space: cube and sphere 1 across, capsule and
  /// cylinder 2 high by 1 across, plane 10 × 10, quad 1 × 1.
  PrimitiveType shape = PrimitiveType::Cube;
  /// The material, with its colour.
  Material material;

  /// Joins the list of renderers drawn.
  void OnEnable() override;
  /// Leaves it.
  void OnDisable() override;

  /// The enabled renderers on active objects, in no fixed order.
  static const std::vector<Renderer*>& enabledRenderers() { return enabled_; }
  /// Counts the renderers that joined or left the list, so a drawer can tell when its copy is stale.
  static uint64_t listChanges() { return changes_; }

 private:
  int slot_ = -1;  // index in enabled_, or -1 outside it
  static inline std::vector<Renderer*> enabled_;
  static inline uint64_t changes_ = 0;
};

}  // namespace engine
