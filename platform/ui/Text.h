#pragma once
// A text label on a canvas.
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

#include <string>

namespace engine {

/// A canvas text label; its colour is the graphic's colour.
class Text : public Graphic {
 public:
  Text() = default;
  Text(const Text& other) = default;

  /// The text shown.
  std::string text;
  /// Character height in canvas units.
  int fontSize = 14;
  /// Where the text sits in the widget's rectangle.
  TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace engine
