#include "content/scenes/VehicleFrame.h"

namespace content {

namespace {
// Shares of the body's length and height the cab takes, by kind.
constexpr float kFireCabLength = 0.3f, kFireCabHeight = 0.88f;
constexpr float kAmbulanceCabLength = 0.26f, kAmbulanceCabHeight = 0.72f;
// An open three-wheeler's cowl, and where its bench lies, as shares of the body's length.
constexpr float kCowlLength = 0.3f, kCowlHeight = 0.45f, kBenchShare = 0.3f;
// A door spans this share of the cab's length, from just behind the cab's front.
constexpr float kDoorShare = 0.78f, kDoorFrontGap = 0.08f;
}  // namespace

VehicleFrame::VehicleFrame(const vehicle::VehicleModel& model) {
  const vehicle::VehicleModel::Body& b = model.body;
  w = b.size.x;
  len = b.size.z;
  r = b.wheelRadius;
  top = b.wheelRadius + b.size.y;
  underside = 1.9f * b.wheelRadius;
  height = top - underside;
  front = len * 0.5f;
  back = -len * 0.5f;
  side = w * 0.5f;
  open = b.frontWheels == 1;
  const bool fire = model.kind != vehicle::VehicleModel::kAmbulance;
  const float lengthShare = open ? kCowlLength : fire ? kFireCabLength : kAmbulanceCabLength;
  const float heightShare = open ? kCowlHeight : fire ? kFireCabHeight : kAmbulanceCabHeight;
  cabLength = lengthShare * len;
  cabTop = underside + heightShare * height;
  doorHinge = front - kDoorFrontGap * cabLength;
  doorLength = kDoorShare * cabLength;
  doorBottom = underside + 0.04f;
  doorTop = cabTop - 0.1f;
  seatZ = open ? back + kBenchShare * len : doorHinge - doorLength * 0.5f;
}

}  // namespace content
