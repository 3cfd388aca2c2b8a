#pragma once
// Scene-wide physics settings and queries: ray tests, sphere sweeps and sphere overlaps. Queries see
// the colliders where the last physics step (or their joining the world, or SyncTransforms) put them.
// A post-step event lets game code look at the outcome of every step.
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/physics/RaycastHit.h"

#include <vector>

namespace engine {

/// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

/// The physics queries and settings.
class Physics {
 public:
  /// Every layer but "Ignore Raycast".
  static constexpr int DefaultRaycastLayers = ~(1 << 2);
  /// Only the "Ignore Raycast" layer.
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  /// Every layer.
  static constexpr int AllLayers = ~0;

  /// Gravity for every body (default (0, -9.81, 0)).
  static Vector3 gravity();
  /// Changes gravity.
  static void SetGravity(const Vector3& g);
  /// Whether queries report triggers when they ask for the global setting (default true).
  static bool queriesHitTriggers();
  /// Changes that setting.
  static void SetQueriesHitTriggers(bool value);

  /// True when a ray from origin along direction hits a collider within maxDistance. Colliders the
  /// origin lies inside are not hit.
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// As Raycast, filling hit with the first hit.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Every collider a sphere of radius touches when swept from origin along direction, one hit per
  /// collider; colliders it overlaps at the start come first, at distance 0.
  static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance = Mathf::Infinity,
                                               int layerMask = DefaultRaycastLayers,
                                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// As SphereCastAll into a caller's vector (cleared first, capacity kept); returns the hit count.
  static int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::vector<RaycastHit>& results, float maxDistance = Mathf::Infinity,
                                int layerMask = DefaultRaycastLayers,
                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Every collider touching or inside the sphere at position with radius.
  static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// As OverlapSphere into a caller's vector (cleared first); returns the count.
  static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::vector<Collider*>& results,
                                   int layerMask = AllLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Pushes transform changes made since the last step into the physics world now.
  static void SyncTransforms();
  /// Fires at the end of every physics step, once the step's bodies are written back and its trigger
  /// and collision callbacks are done: where a probe that must run at the end of every physics step
  /// listens. Listeners stay across scene loads until removed (a component removes its own in
  /// OnDisable or OnDestroy); a fresh engine starts with none. A listener that throws is logged and
  /// ends that step's round of listeners.
  static Event<>& postStep();
  /// Makes CreatePrimitive give its objects colliders (box for cubes, planes and quads, sphere for
  /// spheres, capsule for capsules and cylinders). Done when the physics system is made, which is at
  /// start-up in every program that uses the physics layer.
  static void InstallPrimitiveColliders();
};

}  // namespace engine
