#pragma once
// Keeps a walking passenger from hanging its level. While the passenger walks to a point, the
// watch puts it back on the navigation mesh when it has been knocked off (at the nearest mesh
// point within reach) and sends it on; when it gets no closer to the point for stallTime seconds,
// or no mesh lies within reach, the walk is given up and onStuck tells the scene, whose level
// then ends with the reason it gives. A point just off the walkable ground (a vehicle's door over
// the road, beyond the kerb) is reached by walking to the mesh's nearest point and taking the last
// steps, at most stepReach metres, straight to it. A walk ends on arrival (when it was given an arrival
// distance) or when Stop is called.
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"

/// Watches the walks of the navigation agent on its object.
class PassengerWatch : public engine::MonoBehaviour {
 public:
  /// How far from the mesh a knocked-off passenger is brought back from, in metres.
  float reach = 3;
  /// Seconds without getting closer to the point after which the walk is given up.
  float stallTime = 8;
  /// How much closer, in metres, counts as getting on.
  float headway = 0.25f;
  /// How far off the mesh a point may lie and still be walked to, in metres.
  float stepReach = 6;
  /// Walking speed of the last steps off the mesh, in metres per second.
  float stepSpeed = 1.2f;
  /// Raised once when a walk is given up.
  engine::Event<> onStuck;
  /// Raised once when a walk arrives.
  engine::Event<> onArrived;

  PassengerWatch() = default;
  /// Copies the settings; listeners and the walk stay with the original.
  PassengerWatch(const PassengerWatch& other);

  /// Sends the agent to point (back on the mesh first when it is off it) and watches the walk
  /// until the passenger is within arriveWithin metres of it (0: until Stop).
  void Walk(engine::Transform* point, float arriveWithin = 0);
  /// Stops watching (the agent walks on as it was told).
  void Stop();
  /// True while a walk is watched.
  bool watching() const { return static_cast<bool>(point_); }

  /// Takes the agent on the same object.
  void Awake() override;
  /// Brings the passenger back onto the mesh, and notices arrival and a stall.
  void Update() override;

 private:
  bool OnMesh();
  bool StepOffMesh(const engine::Vector3& goal);
  void GiveUp(const char* why);

  engine::Ref<engine::NavMeshAgent> agent_;
  engine::Ref<engine::Transform> point_;
  float arriveWithin_ = 0;
  float closest_ = 0;      // the nearest the passenger has come to the point on this walk
  float sinceCloser_ = 0;  // seconds since it last came headway closer
  bool stepping_ = false;  // taking the last steps off the mesh, the agent switched off
};
