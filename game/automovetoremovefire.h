#pragma once
// Moves a scripted vehicle of the rescue finale (or the stretcher) along its path once it is
// enabled: it starts at the path's first point and goes straight from point to point at mvspd,
// turning to face each next point on arrival, and stops at the last. In fire-truck mode it holds
// the water jets (objects tagged "letsremovefire") until startwatergun turns them on.
#include "game/waypoints.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/particles/ParticleSystem.h"

#include <vector>

/// A path mover of the finale.
class automovetoremovefire : public engine::MonoBehaviour {
 public:
  /// The mover created last.
  static inline engine::Ref<automovetoremovefire> Instance;
  /// Seconds of water before the fire is out.
  static constexpr float kWaterSeconds = 2;

  /// The path.
  engine::Ref<::waypoints> waypoints;
  /// Speed in units per second.
  float mvspd = 3;
  /// Within this distance a point counts as reached.
  float distanfwp = 0.1f;
  /// "Mode" is 0: the fire-truck finale.
  bool firetruckmode = false;
  /// The point headed for.
  engine::Ref<engine::Transform> currentwp;
  /// The water jets.
  std::vector<engine::Ref<engine::ParticleSystem>> truckgunthr;

  /// When created: publishes the mover.
  void Awake() override;
  /// First frame: the jets held, and the mover at its path's first point.
  void Start() override;
  /// Every frame: on to the next point, straight and at speed.
  void Update() override;
  /// The vehicle is there: the next cutscene camera, and in fire-truck mode the water, with the
  /// fire out 2 s later.
  void startwatergun();
  /// The fire is out: the finale's end.
  void afterremovefire();

 private:
  void Face(const engine::Transform* point);
};
