#pragma once
// The content's palettes for each figure kind (Resources/Figures/looks.json) and the looks drawn
// from them. A look is chosen by a seed the caller gives (an object's or a citizen's id) with a
// hash of its own, never with engine::Random: dressing a figure leaves the game's random sequence
// as it was, and the same seed gives the same look on every run.
#include "platform/figures/FigureLook.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// Palettes per figure kind, and looks drawn from them.
class FigureWardrobe {
 public:
  /// One kind's choices; every list holds at least one entry.
  struct Palette {
    /// Height range in metres and build range (see FigureLook).
    float minHeight = 1.6f, maxHeight = 1.9f, minBuild = 0.85f, maxBuild = 1.2f;
    std::vector<Color> skin{FigureLook{}.skin}, shirt{FigureLook{}.shirt}, trousers{FigureLook{}.trousers},
        hair{FigureLook{}.hairColor}, shoes{FigureLook{}.shoes}, garmentColor{FigureLook{}.garmentColor},
        headwearColor{FigureLook{}.headwearColor};
    std::vector<FigureHair> hairStyles{FigureHair::Short};
    std::vector<FigureHeadwear> headwear{FigureHeadwear::None};
    std::vector<FigureGarment> garments{FigureGarment::None};
    /// Colours of the reflective trim and the eyes.
    Color trim = FigureLook{}.trim, eyes = FigureLook{}.eyes;
  };

  /// The content's wardrobe, read on first use (and again when the content folder changes).
  static const FigureWardrobe& Get();
  /// Reads a wardrobe from JSON text. Kinds left out, and fields a kind leaves out, take the
  /// adult's; an entry with a fault is logged (source, entry, field) and left out.
  static FigureWardrobe Parse(std::string_view text, std::string_view source);

  /// The look of a figure of kind drawn from seed: the same seed, the same look.
  FigureLook Dress(FigureKind kind, uint64_t seed) const;
  /// The palette of kind.
  const Palette& PaletteOf(FigureKind kind) const { return palettes_[static_cast<size_t>(kind)]; }

 private:
  std::array<Palette, kFigureKinds> palettes_;
};

}  // namespace engine
