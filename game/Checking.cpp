/*
 * Prints a line for each life-cycle call. Start also launches the greeting coroutine and schedules
 * removal of this component alone, after the longer delay, so the greeting is printed first.
 */
#include "game/Checking.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

using engine::Debug;

void Checking::Awake() { Debug::Log("Checking: Awake"); }

void Checking::OnEnable() { Debug::Log("Checking: OnEnable"); }

void Checking::OnDisable() { Debug::Log("Checking: OnDisable"); }

void Checking::Start() {
  Debug::Log("Checking: Start");
  StartCoroutine(Greet(), "Greet");
  Destroy(this, kLifetime);
}

engine::Routine Checking::Greet() {
  co_await engine::WaitForSeconds{kHelloDelay};
  Debug::Log("HEllo");
}
