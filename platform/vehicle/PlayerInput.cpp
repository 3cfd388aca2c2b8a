/*
 * Builds one frame's vehicle inputs from the keys, the on-screen controls and the tilt sensor.
 * Pedals and handbrake are gathered first, the larger source winning. The controller type then
 * settles the steering, which is clamped at the end.
 */
#include "platform/vehicle/PlayerInput.h"

#include "platform/engine/Input.h"
#include "platform/vehicle/TouchControls.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

namespace {
using engine::Input;
using engine::KeyCode;

float Held(bool held) { return held ? 1.0f : 0.0f; }
float Keys(KeyCode a, KeyCode b) { return Held(Input::GetKey(a) || Input::GetKey(b)); }
float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
}  // namespace

VehicleInputs PlayerInput::Read(const Settings& settings, const TouchControls* touch) {
  VehicleInputs in;
  // Opposite keys held together cancel out to 0.
  const float keySteer = Keys(KeyCode::RightArrow, KeyCode::D) - Keys(KeyCode::LeftArrow, KeyCode::A);
  in.throttle = Keys(KeyCode::UpArrow, KeyCode::W);
  in.brake = Keys(KeyCode::DownArrow, KeyCode::S);
  in.handbrake = Held(Input::GetKey(KeyCode::Space));
  if (touch) {
    in.throttle = std::max(in.throttle, Held(touch->GasHeld()));
    in.brake = std::max(in.brake, Held(touch->BrakeHeld()));
    in.handbrake = std::max(in.handbrake, Held(touch->HandbrakeHeld()));
  }

  switch (settings.mobileController) {
    case ControllerType::TouchButtons:
      in.steer = keySteer;
      if (touch) in.steer += Held(touch->RightHeld()) - Held(touch->LeftHeld());
      break;
    case ControllerType::Tilt:
      // The lower bound of 1 degree prevents a division by zero; at the default 30, a 15 degree
      // roll steers 0.5.
      in.steer = TiltRoll() / Clamp(settings.tiltFullLock, 1.0f, 90.0f);
      break;
    case ControllerType::SteeringWheel:
      in.steer = keySteer + (touch ? touch->WheelTurn() : 0.0f);
      break;
    case ControllerType::Joystick:
      in.steer = keySteer;
      if (touch) {
        in.steer += touch->stickInput.x;
        // The stick's sign picks the pedal: y = -0.4 adds no throttle and asks for 0.4 brake.
        in.throttle = std::max(in.throttle, Clamp(touch->stickInput.y, 0.0f, 1.0f));
        in.brake = std::max(in.brake, Clamp(-touch->stickInput.y, 0.0f, 1.0f));
      }
      break;
  }
  // The right key and the right on-screen arrow together sum to 2, so the limit comes after all
  // sources.
  in.steer = Clamp(in.steer, -1.0f, 1.0f);
  return in;
}

// The clamp matters because a shaken phone can read beyond 1, where asin yields NaN.
float PlayerInput::TiltRoll() {
  // A phone lying face up reads (0, 0, -1); rolled right by an angle, x is the angle's sine.
  return std::asin(Clamp(Input::acceleration().x, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
}

}  // namespace vehicle
