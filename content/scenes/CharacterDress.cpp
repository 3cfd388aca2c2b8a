#include "content/scenes/CharacterDress.h"

#include "platform/figures/Figure.h"
#include "platform/figures/FigureWardrobe.h"

namespace content {

void CharacterDress::Awake() {
  const engine::FigureWardrobe& wardrobe = engine::FigureWardrobe::Get();
  engine::FigureLook look = wardrobe.Dress(kind, static_cast<uint64_t>(gameObject()->GetInstanceID()));
  // The wardrobe's height, as a share of the middle of its range, scales the character's.
  const engine::FigureWardrobe::Palette& p = wardrobe.PaletteOf(kind);
  look.height = height * look.height / ((p.minHeight + p.maxHeight) * 0.5f);
  engine::Figure::Attach(gameObject(), look);
}

}  // namespace content
