/*
 * Calls startwatergun on the mover in automovetoremovefire::Instance when something tagged
 * "removalfiretruck" enters; other arrivals are just logged.
 */
#include "game/lastwaypointtrigger.h"

#include "game/ContactTag.h"
#include "game/automovetoremovefire.h"
#include "platform/engine/Debug.h"

void lastwaypointtrigger::OnTriggerEnter(engine::Collider* other) {
  engine::Debug::Log("okthatsgretaa");
  if (!ContactTag::Is(other, "removalfiretruck")) return;
  if (automovetoremovefire* mover = automovetoremovefire::Instance.get()) mover->startwatergun();
  engine::Debug::Log("okthatsgretaa");
}
