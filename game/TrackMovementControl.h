#pragma once
// A track piece that slides into place as the player's vehicle comes: on the first frame the
// piece (the first child) is moved howFar away — up, down, along +x (Left) or along −x and up
// (Right), the depth unchanged — and when the vehicle enters this object's trigger it slides back
// to its place over time seconds.
#include "game/MovementDirection.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

/// Moves a track piece into place.
class TrackMovementControl : public engine::MonoBehaviour {
 public:
  /// Where the piece waits.
  MovementDirection movementDirection = MovementDirection::Up;
  /// How far away it waits, in units.
  float howFar = 10;
  /// Seconds of the slide.
  float time = 1;
  /// Its place (world position).
  engine::Vector3 finalPosition{0, 0, 0};
  /// The piece: the first child.
  engine::Ref<engine::Transform> child;

  /// First frame: the piece is moved away.
  void Start() override;
  /// The player arrived: the piece slides into place.
  void OnTriggerEnter(engine::Collider* other) override;
};
