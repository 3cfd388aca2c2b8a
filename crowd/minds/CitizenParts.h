#pragma once
// Short, null-safe ways from a citizen to the parts of its mind and body that the minds' code
// reaches on every tick: each gives null when the citizen or the part is missing.
#include "crowd/minds/BehaviorAI.h"
#include "crowd/minds/InteractionHandler.h"
#include "crowd/minds/Metabolism.h"
#include "crowd/population/GajoCitizen.h"
#include "crowd/population/Navigation.h"
#include "crowd/population/WalkerAI.h"

namespace crowd {

/// True for a citizen that is there and alive.
inline bool Alive(const GajoCitizen* g) { return g && g->iEstado == GajoState::VIVO; }
/// The citizen's mind.
inline BehaviorAI* MindOf(const GajoCitizen* g) { return g ? g->behavior.get() : nullptr; }
/// The citizen's interaction handler.
inline InteractionHandler* HandlerOf(const GajoCitizen* g) {
  BehaviorAI* mind = MindOf(g);
  return mind ? mind->Interacao() : nullptr;
}
/// The citizen's metabolism.
inline Metabolism* MetabolismOf(const GajoCitizen* g) { return g ? g->metabolism.get() : nullptr; }
/// The citizen's locomotion.
inline Navigation* NavigationOf(const GajoCitizen* g) { return g && g->walker ? g->walker->navigation() : nullptr; }

}  // namespace crowd
