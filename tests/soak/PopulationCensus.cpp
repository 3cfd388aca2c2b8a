/*
 * Fills one census in three passes, over the factory's citizen list, over the pedestrians and over
 * the engine's own tallies, and formats the result as text. Each pass writes fields that no other
 * pass touches, so their order is free. The first two add to counters, so they need a census that
 * starts at zero.
 */
#include "tests/soak/PopulationCensus.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "crowd/minds/Metabolism.h"
#include "crowd/population/CitizenFactory.h"
#include "crowd/population/Gajo.h"
#include "crowd/population/GajoCitizen.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Text.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/PhysicsSystem.h"

namespace sirens::testing {

namespace {

void CountCitizens(PopulationCensus& c) {
  double energy = 0;
  for (const auto& ref : crowd::CitizenFactory::listaGajos) {
    ++c.slots;
    const crowd::GajoCitizen* g = ref.get();
    if (!g) {
      ++c.emptySlots;
      continue;
    }
    switch (g->iEstado) {
      case crowd::GajoState::VIVO:
        ++c.alive;
        // A living citizen without a metabolism adds no energy but still counts in the divisor:
        // energies of 80 and 40 plus one such citizen average 120 / 3 = 40.
        if (g->metabolism) energy += g->metabolism->energy;
        break;
      case crowd::GajoState::ZOMBIE:
        ++c.zombies;
        break;
      default:
        ++c.unsettled;
        break;
    }
  }
  // With nobody alive the division would be 0 / 0, a NaN that the soak test reports as a
  // non-finite mean energy.
  c.meanEnergy = c.alive ? energy / static_cast<double>(c.alive) : 0;
}

void CountPedestrians(PopulationCensus& c) {
  for (const crowd::Gajo* g : crowd::Gajo::All()) {
    ++c.pedestrians;
    const engine::Vector3 p = g->transform()->position();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
      ++c.nonFinite;
      // Skipping the distance test keeps the two counts apart, since an infinite coordinate would
      // also exceed kStrayMetres.
      continue;
    }
    if (std::hypot(p.x, p.y, p.z) > PopulationCensus::kStrayMetres) ++c.astray;
  }
  c.workers = crowd::CitizenFactory::listaProdutores.size();
}

void CountEngine(PopulationCensus& c) {
  c.objects = engine::World::Instance().ObjectCount();
  c.routines = engine::Scheduler::Instance().LiveRoutines();
  c.invokes = engine::Scheduler::Instance().PendingInvokes();
  c.agents = engine::Object::FindObjectsOfType<engine::NavMeshAgent>().size();
  // Without a physics world the count keeps its initial 0.
  if (const btDiscreteDynamicsWorld* world = engine::PhysicsSystem::Get().dynamicsWorld())
    c.physicsObjects = static_cast<size_t>(world->getNumCollisionObjects());
}

}  // namespace

PopulationCensus PopulationCensus::Take() {
  PopulationCensus c;
  CountCitizens(c);
  CountPedestrians(c);
  CountEngine(c);
  return c;
}

std::string PopulationCensus::Line() const {
  return engine::Str("citizens ", slots - emptySlots, " (alive ", alive, ", zombies ", zombies, ", unsettled ",
                     unsettled, "), pedestrians ", pedestrians, ", workers ", workers, ", non-finite ", nonFinite,
                     ", astray ", astray, ", mean energy ", static_cast<float>(meanEnergy), "; objects ", objects,
                     ", routines ", routines, ", invokes ", invokes, ", agents ", agents, ", physics objects ",
                     physicsObjects);
}

}  // namespace sirens::testing
