#pragma once
// The enabled figures, for the drawing: it poses them (once per drawn frame, never in a headless
// run) and reads them out.
#include "platform/engine/EngineSystem.h"

#include <vector>

namespace engine {

class Figure;

/// The list of enabled figures.
class FigureSystem final : public EngineSystem {
 public:
  /// The engine's figure system, added on first use.
  static FigureSystem& Get();

  /// Forgets the figures (a fresh engine).
  void Reset() override;

  /// Adds figure (called when it is enabled).
  void Add(Figure* figure);
  /// Removes figure (called when it is disabled or destroyed); the last one takes its place.
  void Remove(Figure* figure);
  /// The enabled figures, in no particular order.
  const std::vector<Figure*>& figures() const { return figures_; }
  /// Moves every animated figure's pose on by dt seconds of game time.
  void UpdatePoses(float dt);

 private:
  std::vector<Figure*> figures_;
};

}  // namespace engine
