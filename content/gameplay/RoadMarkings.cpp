#include "content/gameplay/RoadMarkings.h"

#include "content/scenes/Shapes.h"
#include "platform/navigation/NavMeshWalkable.h"

#include <cmath>

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {
const Color kPaint{0.93f, 0.93f, 0.88f, 1};
const Color kAsphalt{0.2f, 0.2f, 0.22f, 1};  // the street's own colour, under a crossing's stripes

// Heights: paint lies just above the street surface (its top is at 0.022 m) and a crossing's
// stripes just above the crossing, far enough apart to stay clear of each other in the depth buffer.
constexpr float kPaintBottom = 0.024f, kPaintThickness = 0.02f;
constexpr float kCrossingBottom = 0.022f, kCrossingThickness = 0.008f, kStripeBottom = 0.032f;

// Along a stretch, measured from the edge of the junction: the zebra crossing, the stop line, and
// where the lane lines begin.
constexpr float kZebraFrom = 1, kZebraWidth = 3, kStopFrom = 5, kStopWidth = 0.4f, kLinesFrom = 6.5f;
// The zebra's stripes (across the street, one every kStripePeriod), the lane lines' dashes, and
// the centre line's two strokes.
constexpr float kStripe = 0.5f, kStripePeriod = 1.0f;
constexpr float kDash = 3, kDashGap = 5, kLineWidth = 0.14f, kCentreGap = 0.16f;
// Paint keeps this far from the kerb. A crossing's walkable strip reaches this far under the
// pavements on both sides, over the kerb, so that the navigation mesh joins it to them.
constexpr float kKerbMargin = 0.3f, kUnderPavement = 0.6f;

// A street seen from along its length: world places from a distance along it and a distance
// across it (positive across is east of a north–south street, north of an east–west one).
struct Street {
  bool northSouth;
  float line;  // the centre line's x (north–south) or z (east–west)

  Vector3 At(float along, float across, float y) const {
    return northSouth ? Vector3{line + across, y, along} : Vector3{along, y, line + across};
  }
  Vector3 Size(float along, float across, float height) const {
    return northSouth ? Vector3{across, height, along} : Vector3{along, height, across};
  }
  // Which half of the street carries the traffic going towards +along: the right-hand half.
  float ForwardSide() const { return northSouth ? 1.0f : -1.0f; }
};

void Paint(Transform* parent, const Street& s, float along, float across, float length, float width) {
  Look("Paint", kCube, parent, s.At(along, across, kPaintBottom + kPaintThickness * 0.5f),
       s.Size(length, width, kPaintThickness), kPaint);
}

// The lines along a stretch from a to b: the double centre line and a dashed line in each half.
void LaneLines(Transform* parent, const Street& s, float a, float b, float road) {
  const float length = b - a, middle = (a + b) * 0.5f;
  for (float side : {-1.0f, 1.0f}) Paint(parent, s, middle, side * kCentreGap, length, kLineWidth);
  const int dashes = static_cast<int>((length + kDashGap) / (kDash + kDashGap));
  const float first = middle - (static_cast<float>(dashes) * (kDash + kDashGap) - kDashGap) * 0.5f + kDash * 0.5f;
  for (int i = 0; i < dashes; ++i)
    for (float side : {-1.0f, 1.0f})
      Paint(parent, s, first + static_cast<float>(i) * (kDash + kDashGap), side * road * 0.25f, kDash, kLineWidth);
}

// The stop line across the lanes that come in to the junction at edge, from the stretch's side
// towards (+1 when the junction lies ahead along the street, -1 behind).
void StopLine(Transform* parent, const Street& s, float edge, float towards, float road) {
  const float half = road * 0.5f - kKerbMargin;
  const float side = s.ForwardSide() * towards;
  Paint(parent, s, edge - towards * (kStopFrom + kStopWidth * 0.5f), side * half * 0.5f, kStopWidth, half);
}

// A zebra crossing over the whole street, centred at along: a walkable strip of street colour with
// stripes on it that run with the traffic.
void Zebra(Transform* crossings, const Street& s, float along, float road) {
  Look("Crossing", kCube, crossings, s.At(along, 0, kCrossingBottom + kCrossingThickness * 0.5f),
       s.Size(kZebraWidth, road + 2 * kUnderPavement, kCrossingThickness), kAsphalt);
  const int stripes = static_cast<int>(road / kStripePeriod);
  for (int i = 0; i < stripes; ++i) {
    const float across = -road * 0.5f + (static_cast<float>(i) + 0.5f) * kStripePeriod;
    Look("Stripe", kCube, crossings, s.At(along, across, kStripeBottom + kPaintThickness * 0.5f),
         s.Size(kZebraWidth, kStripe, kPaintThickness), kPaint);
  }
}

// One stretch of street between the junctions at a and b (their edges): lines, stop lines and,
// on an inner street, a crossing at each end.
void Stretch(Transform* paint, Transform* crossings, const Street& s, float a, float b, float road, bool inner) {
  LaneLines(paint, s, a + kLinesFrom, b - kLinesFrom, road);
  StopLine(paint, s, b, 1, road);
  StopLine(paint, s, a, -1, road);
  if (!inner) return;
  Zebra(crossings, s, a + kZebraFrom + kZebraWidth * 0.5f, road);
  Zebra(crossings, s, b - kZebraFrom - kZebraWidth * 0.5f, road);
}
}  // namespace

void PaintStreets(const CityLayout& city, Transform* parent) {
  Transform* paint = GameObject::Create("Road markings", parent)->transform();
  GameObject* crossings = GameObject::Create("Crossings", paint);
  crossings->AddComponent<engine::NavMeshWalkable>();
  const float road = city.roadWidth;
  for (int i = 0; i <= city.blocks; ++i) {
    const bool inner = i > 0 && i < city.blocks;  // pavements on both sides
    for (bool northSouth : {true, false}) {
      const Street s{northSouth, city.Street(i)};
      for (int j = 0; j < city.blocks; ++j)
        Stretch(paint, crossings->transform(), s, city.Street(j) + road * 0.5f, city.Street(j + 1) - road * 0.5f,
                road, inner);
    }
  }
}

}  // namespace content
