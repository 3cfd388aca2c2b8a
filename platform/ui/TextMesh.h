#pragma once
// A text label in the 3-D scene (above a pedestrian, for example), not on a canvas.
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/ui/TextAnchor.h"

#include <string>

namespace engine {

/// How the lines of a 3-D label line up with each other.
enum class TextAlignment { Left, Center, Right };

/// A 3-D text label at its object.
class TextMesh final : public Component {
 public:
  TextMesh() = default;
  TextMesh(const TextMesh& other) = default;

  /// The text shown.
  std::string text;
  /// Size of a character in world units at font size 0.
  float characterSize = 1.0f;
  /// Font size (0: the font's own).
  int fontSize = 0;
  /// Offset along the view direction.
  float offsetZ = 0.0f;
  /// Line spacing factor.
  float lineSpacing = 1.0f;
  /// Which point of the text sits at the object.
  TextAnchor anchor = TextAnchor::UpperLeft;
  /// How lines align with each other.
  TextAlignment alignment = TextAlignment::Left;
  /// Width of a tab in spaces.
  float tabSize = 4.0f;
  /// Text colour.
  Color color = Color::White();
  /// Whether markup tags in the text are interpreted.
  bool richText = true;
};

}  // namespace engine
