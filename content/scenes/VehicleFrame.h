#pragma once
// A vehicle's body proportions as its look lays them out: the body box's edges, the cab of a
// closed vehicle (fire truck, ambulance) with its doors, and the open three-wheeler's cowl and rear
// bench. The look and the passengers' boarding points both read them, so a door is where the
// passenger gets in. Lengths in metres, in the vehicle's own space (origin on the ground between
// the wheels, +z ahead, +x to the right).
#include "platform/vehicle/VehicleModel.h"

namespace content {

/// Where the parts of a vehicle's look lie.
struct VehicleFrame {
  explicit VehicleFrame(const vehicle::VehicleModel& model);

  /// Width, length and wheel radius of the body.
  float w, len, r;
  /// The roof.
  float top;
  /// The body's lower edge, just under the wheel tops.
  float underside;
  /// Height of the body from its lower edge to the roof.
  float height;
  /// The front and back faces and the right side (the left is at -side).
  float front, back, side;
  /// An open three-wheeler (one front wheel): no doors, a canopy on posts.
  bool open;
  /// The cab (closed) or the driver's cowl (open): its length from the front and its top.
  float cabLength, cabTop;
  /// A cab door: the hinge at its front edge, its length and its lower and upper edges (closed only).
  float doorHinge, doorLength, doorBottom, doorTop;
  /// Lengthways middle of the passenger's seat: the cab's passenger seat, or the rear bench.
  float seatZ;
};

}  // namespace content
