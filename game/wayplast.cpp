/*
 * Watches one vehicle and, the first time it is nearer than 5 units, moves the finale on. In mode
 * 1 the stretcher and carriers start; in every mode startwatergun is called on the current mover.
 */
#include "game/wayplast.h"

#include "game/LevelMode.h"
#include "game/automovetoremovefire.h"
#include "game/levelcomplete_mbulance.h"

void wayplast::Start() { secondstep = true; }

void wayplast::Update() {
  if (!secondstep || !trucksobject) return;
  if (engine::Vec3::Distance(trucksobject->transform()->position(), transform()->position()) >= kArrival) return;
  if (LevelMode::Current() == 1)
    if (levelcomplete_mbulance* props = levelcomplete_mbulance::Instance.get()) {
      props->playmovesanimator();
      props->playplayeranimater();
    }
  if (automovetoremovefire* mover = automovetoremovefire::Instance.get()) mover->startwatergun();
  secondstep = false;
}
