/*
 * Ties a figure's life to the list of drawn figures: enabling adds it, disabling or destroying
 * removes it, and the per-frame Animate call advances its pose.
 */
#include "platform/figures/Figure.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/figures/FigureSystem.h"
#include "platform/figures/FigureWardrobe.h"

namespace engine {

// The animator link and slot_ keep their defaults, since both belong to the original's object and
// list entry.
Figure::Figure(const Figure& other)
    : Behaviour(other), look(other.look), pose(other.pose), animated(other.animated) {}

Figure::~Figure() {
  if (auto* system = Engine::Instance().GetSystem<FigureSystem>()) system->Remove(this);
}

Figure* Figure::Attach(GameObject* go, const FigureLook& look) {
  if (!go) {
    Debug::LogError("Figure::Attach: no object to attach a figure to");
    return nullptr;
  }
  Figure* figure = go->GetComponent<Figure>();
  if (!figure) figure = go->AddComponent<Figure>();
  // On an object that already has a figure only the look changes; pose and stride carry on.
  figure->look = look;
  return figure;
}

Figure* Figure::Attach(GameObject* go, FigureKind kind, uint64_t seed) {
  return Attach(go, FigureWardrobe::Get().Dress(kind, seed));
}

void Figure::Animate(float dt) {
  if (animated) animator_.Advance(*this, dt);
}

void Figure::OnEnable() {
  // Forgets the last position, so movement while disabled isn't measured as a step.
  animator_.Restart();
  FigureSystem::Get().Add(this);
}

void Figure::OnDisable() {
  if (auto* system = Engine::Instance().GetSystem<FigureSystem>()) system->Remove(this);
}

}  // namespace engine
