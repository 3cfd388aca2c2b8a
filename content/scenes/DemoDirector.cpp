/*
 * Tries out the engine's callbacks and logs the steps. Start counts the run, then sets off a
 * one-second invoke and the Hop routine, which go on beside the spin in Update. Update and Hop
 * share the spinner, and each checks it before use.
 */
#include "content/scenes/DemoDirector.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"

namespace content {

using engine::Debug;
using engine::Str;

void DemoDirector::Awake() { Debug::Log("Demo: awake"); }

void DemoDirector::Start() {
  int runs = engine::PlayerPrefs::GetInt("demo_runs", 0) + 1;
  engine::PlayerPrefs::SetInt("demo_runs", runs);
  Debug::Log(Str("Demo: run number ", runs, " (preference demo_runs written)"));
  Invoke("Announce", 1.0f, &DemoDirector::Announce);
  StartCoroutine(Hop(), "Hop");
}

void DemoDirector::Update() {
  // Scaled by the frame time, so the speed is in degrees per second at any frame rate.
  if (spinner) spinner->Rotate(engine::Vector3{0, spinSpeed * engine::Time::deltaTime(), 0});
}

void DemoDirector::Announce() { Debug::Log(Str("Demo: invoke ran at ", engine::Time::time(), " s")); }

engine::Routine DemoDirector::Hop() {
  for (int hop = 1; hop <= 3; ++hop) {
    co_await engine::WaitForSeconds{0.5};
    // Checked again after each wait, as the cube may have gone meanwhile; the closing log line is
    // then skipped.
    if (!spinner) co_return;
    spinner->Translate(engine::Vector3{0, 0.25f, 0}, engine::Space::World);
    Debug::Log(Str("Demo: hop ", hop, " to ", spinner->position(), " at ", engine::Time::time(), " s"));
  }
  Debug::Log("Demo: routine finished");
}

}  // namespace content
