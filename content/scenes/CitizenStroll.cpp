#include "content/scenes/CitizenStroll.h"

#include "crowd/minds/BehaviorAI.h"
#include "crowd/minds/InteractionHandler.h"
#include "crowd/population/CitizenFactory.h"
#include "crowd/population/GajoCitizen.h"
#include "crowd/population/Navigation.h"
#include "crowd/population/WalkerAI.h"

namespace content {

namespace {
// A goal point counts as reached within this many navigation radii, as the wander has it.
constexpr float kReachedRadii = 15.0f;
// A destination this close to the preferred goal point is that goal point.
constexpr float kSameGoal = 1.0f;
}  // namespace

void CitizenStroll::Start() { InvokeRepeating("Stroll", interval, interval, &CitizenStroll::Stroll); }

void CitizenStroll::Stroll() {
  for (const engine::Ref<crowd::GajoCitizen>& ref : crowd::CitizenFactory::listaGajos) {
    crowd::GajoCitizen* citizen = ref.get();
    if (!citizen || citizen->iEstado != crowd::GajoState::VIVO || !citizen->walker) continue;
    const crowd::InteractionHandler* handler = citizen->behavior ? citizen->behavior->Interacao() : nullptr;
    if (handler && handler->isInteracting) continue;
    crowd::WalkerAI& walker = *citizen->walker;
    crowd::Navigation* nav = walker.navigation();
    if (!nav || nav->isKnocked) continue;
    const engine::Vector3 at = citizen->transform()->position();
    if (engine::Vec3::Distance(at, walker.preferedPosition) < kReachedRadii * nav->RAIO) walker.getNextGoalPoint();
    if (nav->moving() && engine::Vec3::Distance(walker.target(), walker.preferedPosition) < kSameGoal) continue;
    walker.target(walker.preferedPosition);
    nav->startWalking();
  }
}

}  // namespace content
