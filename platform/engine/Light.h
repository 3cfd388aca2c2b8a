#pragma once
// Scene lighting.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"

namespace engine {

/// Kinds of light.
enum class LightType { Directional, Point, Spot };

/// A light; a directional light shines along its object's forward axis.
class Light : public Behaviour {
 public:
  /// The kind of light.
  LightType type = LightType::Directional;
  /// Brightness multiplier.
  float intensity = 1.0f;
  /// Colour of the light.
  Color color = Color::White();
};

}  // namespace engine
