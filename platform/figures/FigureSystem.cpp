/*
 * Keeps the figures in a packed array, each holding its own index in slot_ (negative when
 * unlisted), so adding and removing need no search and repeated calls do nothing.
 */
#include "platform/figures/FigureSystem.h"

#include "platform/engine/Engine.h"
#include "platform/figures/Figure.h"

namespace engine {

FigureSystem& FigureSystem::Get() { return *Engine::Instance().EnsureSystem<FigureSystem>(); }

void FigureSystem::Add(Figure* figure) {
  if (figure->slot_ >= 0) return;
  figure->slot_ = static_cast<int>(figures_.size());
  figures_.push_back(figure);
}

void FigureSystem::Remove(Figure* figure) {
  if (figure->slot_ < 0) return;
  Figure* last = figures_.back();
  figures_[figure->slot_] = last;
  // If figure is itself the last, this rewrites its own slot, so the -1 must come afterwards.
  last->slot_ = figure->slot_;
  figures_.pop_back();
  figure->slot_ = -1;
}

void FigureSystem::Reset() {
  for (Figure* f : figures_) f->slot_ = -1;
  figures_.clear();
}

void FigureSystem::UpdatePoses(float dt) {
  for (Figure* f : figures_) f->Animate(dt);
}

}  // namespace engine
