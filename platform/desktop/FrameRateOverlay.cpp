/*
 * Draws the meter's rate, rounded to a whole number, on ImGui's foreground list over a translucent
 * box.
 */
#include "platform/desktop/FrameRateOverlay.h"

#include <imgui.h>

#include <cfloat>
#include <cstdio>

namespace desktop {

namespace {
constexpr float kTextSize = 15.0f;
}

void FrameRateOverlay::Draw(float width) const {
  char text[32];
  std::snprintf(text, sizeof(text), "%.0f fps", meter_.rate());
  const ImFont* font = ImGui::GetFont();
  const ImVec2 size = font->CalcTextSizeA(kTextSize, FLT_MAX, 0.0f, text);
  // Right-aligned by the measured width: a 50 wide text in an 800 wide window starts at 742.
  const ImVec2 at{width - size.x - 8.0f, 6.0f};
  ImDrawList* list = ImGui::GetForegroundDrawList();
  list->AddRectFilled({at.x - 4, at.y - 2}, {at.x + size.x + 4, at.y + size.y + 2}, IM_COL32(0, 0, 0, 140), 3.0f);
  list->AddText(font, kTextSize, at, IM_COL32(255, 255, 255, 230), text);
}

}  // namespace desktop
