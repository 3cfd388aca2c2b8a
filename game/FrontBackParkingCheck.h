#pragma once
// A zone at the front or the back of a parking bay, named "Front_Parking" or "Back_Parking". While
// the player's vehicle stays in it, the zone's flag is set (class-wide, so the bay's two zones share
// them) and the front flag is printed; the flags are cleared on the zone's first frame, and
// leaving changes nothing.
#include "platform/engine/MonoBehaviour.h"

/// One end of a parking bay.
class FrontBackParkingCheck : public engine::MonoBehaviour {
 public:
  /// The zone names.
  static constexpr const char *kFront = "Front_Parking", *kBack = "Back_Parking";
  /// The vehicle has been in the front zone.
  static inline bool reverse1 = false;
  /// The vehicle has been in the back zone.
  static inline bool reverse2 = false;

  /// First frame: both flags cleared.
  void Start() override;
  /// Each physics step with the vehicle inside: the zone's flag is set.
  void OnTriggerStay(engine::Collider* other) override;
};
