#pragma once
// What a figure looks like: its kind, size, skin, clothes and what it wears on its head, drawn by
// the desktop session as an articulated body. FigureWardrobe dresses one from the content's
// palettes and a seed; code may also fill one by hand.
#include "platform/engine/Color.h"

#include <cstdint>

namespace engine {

/// Who the figure is; decides its palettes in the wardrobe and, for zombies, how it moves.
enum class FigureKind : uint8_t { Adult, Child, Worker, Merchant, Zombie, Passenger, Medic };
/// Number of figure kinds.
inline constexpr int kFigureKinds = 7;

/// Hair on the head.
enum class FigureHair : uint8_t { Short, Long, Bald };
/// What the figure wears on its head.
enum class FigureHeadwear : uint8_t { None, Cap, HardHat };
/// A garment over the clothes: a merchant's apron, a worker's high-visibility vest, a passenger's
/// shoulder bag, a medic's reflective stripes.
enum class FigureGarment : uint8_t { None, Apron, Vest, Bag, Stripes };

/// The appearance of one figure.
struct FigureLook {
  /// Who it is.
  FigureKind kind = FigureKind::Adult;
  /// Standing height in metres (0.5–2.5); every part scales with it.
  float height = 1.75f;
  /// Width of shoulders, hips and limbs against an average body (0.6–1.6).
  float build = 1.0f;
  /// Hair style.
  FigureHair hair = FigureHair::Short;
  /// Headwear.
  FigureHeadwear headwear = FigureHeadwear::None;
  /// Garment.
  FigureGarment garment = FigureGarment::None;
  /// Colours of skin, shirt, trousers, hair and shoes.
  Color skin{0.87f, 0.69f, 0.56f, 1}, shirt{0.3f, 0.45f, 0.7f, 1}, trousers{0.2f, 0.22f, 0.3f, 1},
      hairColor{0.2f, 0.13f, 0.08f, 1}, shoes{0.12f, 0.1f, 0.1f, 1};
  /// Colours of the garment, the headwear, reflective trim and the eyes.
  Color garmentColor{0.95f, 0.95f, 0.92f, 1}, headwearColor{0.9f, 0.75f, 0.1f, 1}, trim{0.85f, 0.88f, 0.8f, 1},
      eyes{0.08f, 0.07f, 0.07f, 1};
};

}  // namespace engine
