/*
 * Finds a vehicle's first sound source and switches off the object above it, with everything that
 * hangs there.
 */
#include "game/VehicleSound.h"

#include "platform/audio/AudioSource.h"

void VehicleSound::Silence(engine::GameObject* vehicle) {
  if (!vehicle) return;
  const auto* sound = vehicle->GetComponentInChildren<engine::AudioSource>(true);
  engine::Transform* group = sound ? sound->transform()->parent() : nullptr;
  if (group && group != vehicle->transform()) group->gameObject()->SetActive(false);
}
