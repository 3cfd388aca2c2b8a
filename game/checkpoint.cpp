/*
 * Plays the AudioSource found on its own object at each collision.
 */
#include "game/checkpoint.h"

#include "platform/engine/GameObject.h"

void checkpoint::Start() { source = GetComponent<engine::AudioSource>(); }

void checkpoint::OnCollisionEnter(const engine::Collision& collision) {
  (void)collision;
  if (source) source->Play();
}
