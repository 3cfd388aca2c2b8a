/*
 * Measures the stretcher's distance every frame and reports to the director the first time it is
 * under 2 units.
 */
#include "game/onambulancelastwp.h"

#include "game/Level_Complete_stunt.h"
#include "game/levelcomplete_mbulance.h"

void onambulancelastwp::Start() {
  onetime = true;
  // The props publish themselves in Awake, before first frames run; without them stature keeps the
  // value it had.
  if (levelcomplete_mbulance* props = levelcomplete_mbulance::Instance.get()) stature = props->staturemove;
}

void onambulancelastwp::Update() {
  if (!onetime || !stature) return;
  if (engine::Vec3::Distance(stature->transform()->position(), transform()->position()) >= kArrival) return;
  after_take_patient();
  onetime = false;
}

void onambulancelastwp::after_take_patient() {
  if (Level_Complete_stunt* director = Level_Complete_stunt::Instance.get()) director->winwinlvl();
}
