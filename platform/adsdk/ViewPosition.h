#pragma once
// Where a banner view or a rectangle goes on the screen: a height in pixels from the top edge and
// a horizontal alignment.
#include <string_view>

namespace adsdk {

/// Horizontal placement of a view: full width where the kind allows it (smart), or aligned.
enum class Horizontal { Smart, Center, Right, Left };

/// A view's place on the screen.
struct ViewPosition {
  /// Screen pixels from the top edge to the view's top edge; a view that would leave the screen
  /// is moved up until it fits.
  int y = 0;
  /// Horizontal alignment.
  Horizontal x = Horizontal::Center;
};

/// The alignment's name in log lines ("right").
std::string_view ToText(Horizontal x);

}  // namespace adsdk
