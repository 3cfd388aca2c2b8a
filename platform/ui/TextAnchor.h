#pragma once
// Where text sits in its box.

namespace engine {

/// The nine places a text can be anchored at.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

}  // namespace engine
