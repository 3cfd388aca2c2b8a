#pragma once
// Dresses a pedestrian as a figure when its copy wakes: the figure kind of its character, a look
// drawn from the wardrobe by the copy's own instance id (so two copies of one character differ,
// and every run dresses them alike), at the character's height give or take what the wardrobe's
// height range allows.
#include "platform/engine/MonoBehaviour.h"
#include "platform/figures/FigureLook.h"

namespace content {

/// A character's figure, dressed per copy.
class CharacterDress : public engine::MonoBehaviour {
 public:
  /// Who the character is.
  engine::FigureKind kind = engine::FigureKind::Adult;
  /// The character's height in metres [0.8, 2.2]; each copy's varies about it.
  float height = 1.75f;

  /// Gives the object its figure, dressed by its instance id.
  void Awake() override;
};

}  // namespace content
