#pragma once
// The hub every pedestrian carries between its mind and its legs: the link to its Navigation and
// Gait, the navigation target, and for citizens the goal points (the population's anchors), the
// preferred one among them and the cemetery point a zombie walks to.
#include "platform/animation/Animator.h"
#include "platform/engine/Math.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace crowd {

class Gait;
class GajoCitizen;
class Navigation;

/// The walker of an agent.
class WalkerAI : public engine::MonoBehaviour {
 public:
  /// The citizen it serves; none for followers and workers.
  engine::Ref<GajoCitizen> _owner;
  /// Locomotion of the same object.
  engine::Ref<Navigation> _navigation;
  /// Gait of the same object.
  engine::Ref<Gait> _gait;
  /// The object's animation controller.
  engine::Ref<engine::Animator> _animator;
  /// Cemetery point: the position of one anchor drawn at random.
  engine::Vector3 cemiterio{0, 0, 0};
  /// The goal point currently preferred.
  engine::Vector3 preferedPosition{0, 0, 0};
  /// Goal points, in anchor order.
  std::vector<engine::Vector3> goalPoints;
  /// Index of preferedPosition in goalPoints.
  int currentGoalPoint = 0;

  /// The citizen served.
  GajoCitizen* Owner() const;
  /// Serves another citizen.
  void Owner(GajoCitizen* g);
  /// The locomotion.
  Navigation* navigation() const;
  /// The gait.
  Gait* gait() const;
  /// The animation controller.
  engine::Animator* Animacao() const { return _animator.get(); }
  /// Uses another animation controller.
  void Animacao(engine::Animator* a) { _animator = a; }

  /// Takes or adds the Navigation (linked back and initialised), adds a Gait, takes the controller.
  void myawake();
  /// Serves the citizen g.
  void init(GajoCitizen* g);
  /// Appends every anchor's position (the list is not cleared) and draws the preferred goal point
  /// and the cemetery point.
  void initializeGoalPoints();
  /// The next goal point (wrapping round) becomes the preferred one.
  void getNextGoalPoint();
  /// The navigation agent's destination (its own position when it has none).
  engine::Vector3 target() const;
  /// Sends the navigation agent there, when it exists and is enabled.
  void target(const engine::Vector3& value);
  /// Tells the navigation and the gait to die and destroys both; forgets the controller and owner.
  void die();
};

}  // namespace crowd
