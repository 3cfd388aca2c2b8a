#pragma once
// The director of the rescue finale that ends a level at its emergency. When the player's vehicle
// enters its trigger, the vehicle is hidden and the vehicle camera gives way to the first cutscene
// camera while the scripted vehicles (tagged "removalfiretruck") drive in along their paths — to a
// fire that flares up in fire-truck mode. Once they are there, a path mover or watcher turns to
// the second camera (and in fire-truck mode sprays water, the jets tagged "letsremovefire"); then
// winwinlvl puts the fire out (or, in ambulance mode, takes the stretcher, doctor and ambulances
// away), shows the celebrations from the third camera and, 3.5 s later in fire-truck mode and 5 s
// in ambulance mode, the completion panel, which counts the win and stops the level clock.
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/particles/ParticleSystem.h"

#include <array>
#include <vector>

/// The rescue finale's director.
class Level_Complete_stunt : public engine::MonoBehaviour {
 public:
  /// The director of the level played.
  static inline engine::Ref<Level_Complete_stunt> Instance;
  /// Seconds from the fire out (fire-truck mode) or the patient taken (ambulance mode) to the panel.
  static constexpr float kFireOutSeconds = 3.5f, kPatientSeconds = 5;

  /// Sounds the win (its object is activated).
  engine::Ref<engine::AudioSource> Win;
  /// The vehicle camera's object.
  engine::Ref<engine::GameObject> DravoCam;
  /// The three cutscene cameras, used in order.
  std::array<engine::Ref<engine::GameObject>, 3> Celebrations_cam;
  /// The celebrations shown at the end.
  engine::Ref<engine::GameObject> Celebrations, Celebrations2;
  /// The vehicle's touch controls.
  engine::Ref<engine::GameObject> dravocanvas;
  /// The scripted vehicles.
  std::vector<engine::Ref<engine::GameObject>> firetrucks;
  /// The fire (fire-truck mode).
  engine::Ref<engine::GameObject> fire;
  /// The water jets (fire-truck mode).
  std::vector<engine::Ref<engine::ParticleSystem>> truckgunthr;
  /// "Mode" is 0: the fire-truck finale.
  bool firetruckmode = false;

  /// When created: publishes the director.
  void Awake() override;
  /// First frame: finds the scripted vehicles, and in fire-truck mode holds the jets and the fire.
  void Start() override;
  /// The player arrived: the finale begins.
  void OnTriggerEnter(engine::Collider* other) override;
  /// The rescue is done: the celebrations, and the panel after the mode's delay.
  void winwinlvl();
  /// The completion panel.
  void levelWin();
  /// Activates or deactivates cutscene camera index (0–2).
  void Camera(size_t index, bool active);
};
