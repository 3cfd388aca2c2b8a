#include "platform/hud/GuidanceArrow.h"

#include "platform/hud/ViewDirection.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {
// The arrow's outline for a length of 1, pointing up: the tip, the head's right corner, the shaft's
// right side down to the tail, and back up the left.
constexpr std::array<Vector2, 7> kOutline{{{0, 0.5f},
                                           {0.36f, 0.02f},
                                           {0.14f, 0.02f},
                                           {0.14f, -0.5f},
                                           {-0.14f, -0.5f},
                                           {-0.14f, 0.02f},
                                           {-0.36f, 0.02f}}};
// The disc behind the arrow, as a share of the arrow's length.
constexpr float kBackRadius = 0.72f;
// The outline's width, in canvas units.
constexpr float kOutlineWidth = 2.5f;
}  // namespace

void GuidanceArrow::LateUpdate() {
  const Transform* goal = target.get();
  if (!goal) return Show(false);
  const Vector3 origin = from ? from->position() : ViewPosition();
  Vector3 to = goal->position() - origin;
  to.y = 0;
  distance_ = Vec3::Magnitude(to);
  bearing_ = distance_ > 0 ? BearingOnGround(ViewDirection(), to) : 0;
  Show(true);
  Draw();
  const int metres = Mathf::RoundToInt(distance_);
  if (distanceLabel && metres != shownMetres_) {
    char text[24];
    std::snprintf(text, sizeof(text), "%d m", metres);
    distanceLabel->text.assign(text);
    shownMetres_ = metres;
  }
}

void GuidanceArrow::Show(bool on) {
  if (on == showing_) return;
  showing_ = on;
  if (face) face->SetActive(on);
}

// The disc, then the arrow turned clockwise by the bearing: head and shaft filled (each convex),
// and the outline round both.
void GuidanceArrow::Draw() {
  if (!pointer) return;
  const float r = bearing_ * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
  std::array<Vector2, kOutline.size()> outline;
  for (size_t i = 0; i < kOutline.size(); ++i) {
    const Vector2 p = kOutline[i] * size;
    outline[i] = {p.x * cs + p.y * sn, -p.x * sn + p.y * cs};
  }
  const std::array<Vector2, 3> head{outline[0], outline[1], outline[6]};
  const std::array<Vector2, 4> shaft{outline[2], outline[3], outline[4], outline[5]};
  pointer->Clear();
  pointer->Disc({0, 0}, size * kBackRadius, backColor);
  pointer->Polygon(head, arrowColor);
  pointer->Polygon(shaft, arrowColor);
  pointer->Line(outline, outlineColor, kOutlineWidth, true);
}

}  // namespace engine
