/*
 * Moves its object in straight lines along a path and runs the closing step of a finale. Start
 * chooses the first target and jumps to it; Update asks the path for another on each arrival.
 * Other objects call startwatergun through Instance, which switches cameras and, in mode 0 only,
 * plays the jets stopped in Start and calls the director 2 s later.
 */
#include "game/automovetoremovefire.h"

#include "game/LevelMode.h"
#include "game/Level_Complete_stunt.h"
#include "game/OptionalObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace {
// The water jets of the scene, each one stopped.
std::vector<engine::Ref<engine::ParticleSystem>> HeldJets() {
  std::vector<engine::Ref<engine::ParticleSystem>> jets;
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("letsremovefire"))
    if (auto* jet = go->GetComponent<engine::ParticleSystem>()) {
      jet->Stop();
      jets.emplace_back(jet);
    }
  return jets;
}
}  // namespace

void automovetoremovefire::Awake() { Instance = this; }

void automovetoremovefire::Start() {
  firetruckmode = LevelMode::Current() == 0;
  if (firetruckmode) {
    truckgunthr = HeldJets();
    if (currentwp) Face(currentwp.get());
  }
  // With no currentwp this gives the first point; if one of the path's points is already set, it
  // gives the one after it.
  if (waypoints) currentwp = waypoints->nextwaypoint(currentwp.get());
  if (currentwp) transform()->SetPosition(currentwp->position());
}

void automovetoremovefire::Update() {
  if (!currentwp) return;
  if (engine::Vec3::Distance(transform()->position(), currentwp->position()) < distanfwp && waypoints) {
    engine::Transform* next = waypoints->nextwaypoint(currentwp.get());
    // At the end of the path nextwaypoint returns the same point again, so the mover keeps its
    // heading and stays there.
    if (next && next != currentwp.get()) Face(next);
    currentwp = next;
    if (!currentwp) return;
  }
  // The step scales with frame time, 3 units/s over 0.02 s being 0.06 units, and MoveTowards does
  // not overshoot the point.
  transform()->SetPosition(
      engine::Vec3::MoveTowards(transform()->position(), currentwp->position(), mvspd * engine::Time::deltaTime()));
}

void automovetoremovefire::Face(const engine::Transform* point) {
  const engine::Vector3 to = point->position() - transform()->position();
  // A point at the mover's own position gives no direction to look in, so the heading is kept.
  if (engine::Vec3::Magnitude(to) > 1e-4f) transform()->LookAt(point->position());
}

void automovetoremovefire::startwatergun() {
  if (Level_Complete_stunt* director = Level_Complete_stunt::Instance.get()) {
    director->Camera(1, true);
    director->Camera(0, false);
  }
  if (!firetruckmode) return;
  for (const auto& jet : truckgunthr)
    if (jet) jet->Play();
  Invoke("afterremovefire", kWaterSeconds, &automovetoremovefire::afterremovefire);
}

void automovetoremovefire::afterremovefire() {
  if (Level_Complete_stunt* director = Level_Complete_stunt::Instance.get()) director->winwinlvl();
}
