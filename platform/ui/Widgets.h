#pragma once
// Short ways for scene builders and platform layers to make canvas widgets: a widget placed from
// an anchor point of its parent, a panel, a label, a button with a label, a panel that fills its
// parent. Each object is made under parent and keeps the anchor as its pivot, so a position is
// the offset of the widget's matching corner or edge from the parent's.
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace engine::widgets {

/// An object named name under parent, size canvas units large, whose anchor point (a fraction of
/// both rectangles: (0, 1) the top-left corner, (0.5, 0.5) the middle) sits pos from the parent's.
GameObject* Place(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size);
/// An object named name under parent whose rectangle fills the parent's, inset by margin on every side.
GameObject* Area(const char* name, Transform* parent, float margin = 0);
/// A plain coloured panel placed as Place does.
Image* Panel(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, Color color);
/// A panel that covers its parent's whole rectangle.
Image* Fill(const char* name, Transform* parent, Color color);
/// A text label (not a click target) placed as Place does.
Text* Label(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, int fontSize,
            std::string text, TextAnchor alignment = TextAnchor::MiddleCenter);
/// A coloured button with a centred label child named "Label".
Button* LabelledButton(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, Color color,
                       std::string text, int fontSize);

}  // namespace engine::widgets
