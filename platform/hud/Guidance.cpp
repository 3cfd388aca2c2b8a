/*
 * Passes each call on to the arrow and the minimap, skipping whichever is unset, so either can be
 * absent. Target and vehicle are held by the widgets, which read them in their own LateUpdate.
 */
#include "platform/hud/Guidance.h"

#include "platform/engine/GameObject.h"

namespace engine {

void Guidance::Awake() { current = this; }

void Guidance::SetTarget(Transform* target) {
  if (arrow) arrow->target = target;
  if (minimap) minimap->target = target;
}

Transform* Guidance::target() const {
  if (arrow) return arrow->target.get();
  return minimap ? minimap->target.get() : nullptr;
}

void Guidance::Follow(Transform* vehicle) {
  if (arrow) arrow->from = vehicle;
  if (minimap) minimap->from = vehicle;
}

// The minimap numbers markers from 1, so 0 means none was added.
int Guidance::AddMarker(Transform* at, Color color) { return minimap ? minimap->AddMarker(at, color) : 0; }

void Guidance::RemoveMarker(int id) {
  if (minimap) minimap->RemoveMarker(id);
}

void Guidance::ClearMarkers() {
  if (minimap) minimap->ClearMarkers();
}

void Guidance::SetShown(bool shown) {
  shown_ = shown;
  if (arrow) arrow->gameObject()->SetActive(shown);
  if (minimap) minimap->gameObject()->SetActive(shown);
}

}  // namespace engine
