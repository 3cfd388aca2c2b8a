/*
 * Turns the city's figures into road centre lines, adding one street along each axis per grid
 * step.
 */
#include "content/scenes/SandboxStreets.h"

namespace content {

vehicle::StreetLayout SandboxStreets(const SandboxSettings& s) {
  const float half = s.citySize() * 0.5f, pitch = s.blockSize + s.roadWidth;
  // With the defaults half is 62 and pitch 38, so first is -57 and last 57.
  const float first = -half + s.roadWidth * 0.5f, last = first + s.blocks * pitch;
  vehicle::StreetLayout layout;
  for (int i = 0; i <= s.blocks; ++i) {
    const float at = first + i * pitch;
    layout.Add({at, 0, first}, {at, 0, last}, s.roadWidth);
    layout.Add({first, 0, at}, {last, 0, at}, s.roadWidth);
  }
  return layout;
}

}  // namespace content
