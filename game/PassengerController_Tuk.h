#pragma once
// A passenger of an open three-wheeler, which has no doors. It boards from up to 1.5 units away:
// it gets in at once, 1.5 s later it looks ahead, glides to the seat, rides on it and sits 0.6
// units higher on its navigation agent, and 1 s after that the vehicle drives again. It prints
// its distance to where it is going every frame.
#include "game/Passenger.h"

/// A three-wheeler passenger.
class PassengerController_Tuk : public Passenger {
 public:
  /// Base offset of the agent while seated, in units.
  static constexpr float kSeatedOffset = 0.6f;
  /// Delays of the boarding steps, in seconds: sit → look, glide and ride → end of boarding.
  static constexpr float kLookDelay = 1.5f, kRestDelay = 1;

  /// True while a three-wheeler passenger is seated (class-wide, its own; cleared when one starts).
  static inline bool isSitted = false;

  PassengerController_Tuk() : Passenger(isSitted, kBoardingDistance) { printsDistance_ = true; }

  /// Gets in, heads for the seat, and looks 1.5 s later.
  void Sit() override;
  /// Raises the agent's base offset, looks ahead, glides to the seat and rides on it; ends boarding 1 s later.
  void Look() override;

 protected:
  /// Lowers the agent's base offset again before getting off.
  void LeavingSeat() override;

 private:
  static constexpr float kBoardingDistance = 1.5f;
};
