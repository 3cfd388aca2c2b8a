/*
 * Gives other objects one place, Instance, to drive the stretcher scene from. Start disables the
 * carriers' animators; later calls enable the stretcher's mover, enable the animators, and finally
 * hide the stretcher and the doctor.
 */
#include "game/levelcomplete_mbulance.h"

#include "game/OptionalObject.h"
#include "game/automovetoremovefire.h"

void levelcomplete_mbulance::Awake() { Instance = this; }

void levelcomplete_mbulance::Start() { Animate(false); }

void levelcomplete_mbulance::Animate(bool on) {
  for (const auto& carrier : playerstatureanim)
    if (carrier) carrier->SetEnabled(on);
}

void levelcomplete_mbulance::playmovesanimator() {
  if (staturemove)
    if (auto* mover = staturemove->GetComponent<automovetoremovefire>()) mover->SetEnabled(true);
}

void levelcomplete_mbulance::playplayeranimater() { Animate(true); }

void levelcomplete_mbulance::removeobjectatlast() {
  OptionalObject::SetActive(staturemove, false);
  OptionalObject::SetActive(doctor, false);
}
