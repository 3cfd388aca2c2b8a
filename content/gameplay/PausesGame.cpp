/*
 * Zeroes the time scale on enabling; disabling does not restore it.
 */
#include "content/gameplay/PausesGame.h"

#include "platform/engine/Time.h"

namespace content {

void PausesGame::OnEnable() { engine::Time::SetTimeScale(0); }

}  // namespace content
