#pragma once
// Where a moving track piece waits before it slides into place.

/// The side a track piece is moved away to.
enum class MovementDirection {
  Up = 0,     ///< above its place
  Down = 1,   ///< below it
  Left = 2,   ///< along +x
  Right = 3,  ///< along −x and above
};
