#pragma once
// A watched point near the end of a scripted vehicle's path: once the vehicle comes within 5 units,
// the rescue goes on — in ambulance mode the stretcher and its carriers set off — and the next
// cutscene camera (with the water in fire-truck mode) starts. It happens once.
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

/// Watches a scripted vehicle arrive.
class wayplast : public engine::MonoBehaviour {
 public:
  /// How near the vehicle comes, in units, to be there.
  static constexpr float kArrival = 5;

  /// The scripted vehicle watched.
  engine::Ref<engine::GameObject> trucksobject;
  /// Still watching.
  bool secondstep = false;

  /// First frame: starts watching.
  void Start() override;
  /// Every frame, until it happened: is the vehicle there?
  void Update() override;
};
