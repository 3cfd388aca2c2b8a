#pragma once
// A passenger of a car with an opening right-hand door. From its arrival at "EnterR": it gets in
// at once, the door "DoorR" opens after 0.7 s, it glides to the seat from 1.7 s, the door closes
// at 2.95 s (the passenger now rides on the seat), and at 3.95 s the door is at rest and the
// vehicle drives again.
#include "game/Passenger.h"
#include "platform/audio/AudioClip.h"

#include <memory>

/// A car passenger, boarding through the right-hand door.
class PassengerController : public Passenger {
 public:
  /// Names of the vehicle's doors.
  static constexpr const char *kLeftDoor = "DoorL", *kRightDoor = "DoorR";
  /// The doors' animation parameter and its values.
  static constexpr const char* kDoorParameter = "OpenDoor";
  static constexpr int kDoorRest = 0, kDoorOpen = 1, kDoorClose = 2;
  /// Delays of the boarding steps, in seconds: sit → open door → look and glide → close door → rest.
  static constexpr float kOpenDelay = 0.7f, kLookDelay = 1, kCloseDelay = 1.25f, kRestDelay = 1;

  /// True while a car passenger is seated (class-wide; cleared when a car passenger starts).
  static inline bool isSitted = false;

  /// The vehicle's left and right doors, each with an animator.
  engine::Ref<engine::GameObject> LeftDoor, RightDoor;
  /// Objects with the sound sources the door sounds play on.
  engine::Ref<engine::GameObject> DoorSoundOpen, DoorSoundClose;
  /// The door sounds.
  std::shared_ptr<const engine::AudioClip> DoorOpen, DoorClose;

  PassengerController() : Passenger(isSitted, kBoardingDistance) {}

  /// Also finds the doors.
  void Check() override;
  /// Gets in, heads for the seat and opens the door 0.7 s later.
  void Sit() override;
  /// Opens the right door with its sound; looks and glides 1 s later.
  void OpenDoor();
  /// Looks ahead, glides to the seat and closes the door 1.25 s later.
  void Look() override;
  /// Closes the right door, rides on the seat, and rests the door and ends boarding 1 s later.
  void CloseDoor();
  /// The right door comes to rest.
  void StopDoor();
  /// As every passenger, with the door's closing sound.
  void StopScripts() override;

 private:
  static constexpr float kBoardingDistance = 0.3f;
  void SetRightDoor(int value);
};
