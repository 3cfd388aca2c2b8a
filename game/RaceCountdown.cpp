/*
 * Steps a countdown that the caller owns: counter is a reference used across the waits, so its
 * owner must outlive the routine.
 */
#include "game/RaceCountdown.h"

#include "platform/engine/Text.h"

engine::Routine RaceCountdown::Run(engine::Ref<engine::Text> label, int& counter, engine::Ref<engine::AudioSource> sound,
                                   std::shared_ptr<const engine::AudioClip> clip, std::function<void()> onNumber) {
  if (sound && clip) sound->PlayOneShot(clip);
  bool shownGo = false;
  while (!shownGo) {
    // A counter already at 0 or below goes straight to "GO", without calling onNumber.
    shownGo = counter <= 0;
    if (!shownGo && onNumber) onNumber();
    if (label) label->text = shownGo ? std::string("GO") : engine::Str(counter);
    co_await engine::WaitForSeconds(1);
    counter -= 1;
  }
}
