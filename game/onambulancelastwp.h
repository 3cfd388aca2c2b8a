#pragma once
// The end of the stretcher's path, at the ambulance: once the stretcher comes within 2 units the
// patient is taken and the finale ends (Level_Complete_stunt::winwinlvl). It happens once.
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

/// Waits for the stretcher.
class onambulancelastwp : public engine::MonoBehaviour {
 public:
  /// How near the stretcher comes, in units, to be there.
  static constexpr float kArrival = 2;

  /// The stretcher.
  engine::Ref<engine::GameObject> stature;
  /// Still waiting.
  bool onetime = false;

  /// First frame: takes the stretcher of the finale's props.
  void Start() override;
  /// Every frame, until it happened: is the stretcher there?
  void Update() override;
  /// The patient is in: the finale ends.
  void after_take_patient();
};
