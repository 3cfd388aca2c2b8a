#include "platform/vehicle/VehicleController.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/vehicle/PlayerInput.h"
#include "platform/vehicle/Settings.h"
#include "platform/vehicle/TouchControls.h"
#include "platform/vehicle/VehicleAction.h"
#include "platform/vehicle/VehicleSystem.h"
#include "platform/vehicle/WheelRaycaster.h"

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <algorithm>
#include <cmath>

namespace vehicle {

namespace {
using engine::FromBt;
using engine::ToBt;
using engine::Vector3;

constexpr float kGravity = 9.81f;
// Side friction acts this far up from the contact towards the centre of mass: low values keep
// cornering from rolling the body over.
constexpr float kRollInfluence = 0.1f;
// Share of the rated power that air drag takes at top speed (sets the drag coefficient).
constexpr float kDragPowerShare = 0.35f;
// Rolling resistance as a share of the weight.
constexpr float kRollingResistance = 0.015f;
// Engine braking on the driven wheels with the gas released, as a share of the weight.
constexpr float kEngineBraking = 0.03f;
// Brake that holds a stopped vehicle without gas, as a share of the weight (holds it on 15° slopes).
constexpr float kHoldBrake = 0.3f;
// Handbrake force on the rear wheels as a share of the weight; the rear tyres keep this share of grip.
constexpr float kHandbrake = 0.8f;
constexpr float kHandbrakeGrip = 0.6f;
// Below this speed (m/s) the vehicle counts as stopped: it is held, and automatic reverse may engage.
constexpr float kStopped = 0.5f;
// Upshift and downshift points as shares of the limiter speed, and the least time between shifts.
constexpr float kUpshift = 0.9f;
constexpr float kDownshift = 0.45f;
constexpr float kShiftPause = 0.5f;
// Engine speed a slipping clutch holds at full gas, as a share of the limiter speed.
constexpr float kLaunchRpm = 0.55f;
// Width, in km/h, over which the drive fades out below the top speed.
constexpr float kGovernorBand = 2.0f;
// The wheels are remounted when the body's centre of mass moves further than this (metres).
constexpr float kMountTolerance = 1e-3f;
// A pedal counts as pressed above this.
constexpr float kPressed = 0.1f;

int DrivenWheels(VehicleModel::Drive drive) { return drive == VehicleModel::Drive::All ? 4 : 2; }

bool Driven(VehicleModel::Drive drive, int wheel) {
  const bool front = wheel < 2;
  return drive == VehicleModel::Drive::All || (drive == VehicleModel::Drive::Front) == front;
}
}  // namespace

VehicleController::Runtime::Runtime() = default;
VehicleController::Runtime::Runtime(const Runtime&) : Runtime() {}
VehicleController::Runtime::~Runtime() = default;

VehicleController::~VehicleController() { Detach(); }

float VehicleController::SteerLock() const {
  const float speedShare = std::min(std::fabs(run_.forwardSpeed) / model.topSpeed, 1.0f);
  return engine::Mathf::Lerp(model.handling.steerAngle, model.handling.highSpeedSteerAngle, speedShare);
}

engine::Rigidbody* VehicleController::Rigid() const { return GetComponent<engine::Rigidbody>(); }

void VehicleController::KillEngine() {
  run_.engineRunning = false;
  run_.rpm = 0;
  if (engineSound) engineSound->Stop();
}

void VehicleController::StartEngine() {
  run_.engineRunning = true;
  run_.rpm = run_.drivetrain.idleRpm();
  if (engineSound && engineSound->isActiveAndEnabled() && !engineSound->isPlaying()) engineSound->Play();
}

void VehicleController::ShiftUp() {
  if (run_.direction < 0) {
    run_.direction = 1;
    run_.gear = 0;
  } else {
    run_.gear = std::min(run_.gear + 1, std::max(1, model.gears) - 1);
  }
  run_.shiftTimer = kShiftPause;
}

void VehicleController::ShiftDown() {
  if (run_.direction > 0 && run_.gear > 0) {
    --run_.gear;
  } else {
    run_.direction = -1;
    run_.gear = 0;
  }
  run_.shiftTimer = kShiftPause;
}

void VehicleController::SetInputs(const VehicleInputs& inputs) { run_.external = inputs; }

void VehicleController::PlaceAt(const engine::Vector3& position, const engine::Quaternion& rotation) {
  transform()->SetPositionAndRotation(position, rotation);
  if (engine::Rigidbody* body = Rigid()) {
    body->SetVelocity(engine::Vec3::zero);
    body->SetAngularVelocity(engine::Vec3::zero);
  }
  run_.steer = 0;
  run_.speed = run_.forwardSpeed = 0;
}

void VehicleController::Awake() {
  current = this;
  if (!Rigid()) engine::Debug::LogWarning("VehicleController on '" + gameObject()->name + "' has no Rigidbody to drive");
  run_.world = engine::PhysicsSystem::Get().dynamicsWorld();
  run_.action = std::make_unique<VehicleAction>(this);
  run_.world->addAction(run_.action.get());
}

void VehicleController::OnEnable() { VehicleSystem::Instance().Enabled(this); }

void VehicleController::OnDisable() { VehicleSystem::Instance().Disabled(this); }

void VehicleController::OnDestroy() { Detach(); }

void VehicleController::Detach() {
  if (run_.world && run_.action) run_.world->removeAction(run_.action.get());
  run_.world = nullptr;
}

void VehicleController::Update() {
  if (externalController) return;
  if (VehicleSystem::ActivePlayer() != this) {
    run_.target = {};
    return;
  }
  run_.target = PlayerInput::Read(Settings::Instance(), TouchControls::Active());
  if (engine::Input::GetKeyDown(engine::KeyCode::LeftShift)) ShiftUp();
  if (engine::Input::GetKeyDown(engine::KeyCode::LeftControl)) ShiftDown();
}

VehicleInputs VehicleController::Obeyed() const {
  if (!canControl || !isActiveAndEnabled()) return {};
  return externalController ? run_.external : run_.target;
}

engine::Vector3 VehicleController::Mount(int wheel) const {
  // The wheels hang so that the vehicle's origin is on the ground once the springs carry its weight.
  const VehicleModel::Body& b = model.body;
  const float sag = std::min(kGravity / b.suspensionStiffness, 0.8f * b.suspensionTravel);
  return {b.WheelX(wheel), b.wheelRadius + b.suspensionTravel - sag, b.WheelZ(wheel)};
}

void VehicleController::Rig(btRigidBody* body) {
  const Vector3 com = Rigid()->centerOfMass();
  if (body == run_.chassis && run_.vehicle) {
    // The body's origin moves when its colliders change; the wheels stay where they are on the object.
    if (engine::Vec3::Distance(com, run_.centerOfMass) > kMountTolerance) {
      for (int i = 0; i < kWheels; ++i) run_.vehicle->getWheelInfo(i).m_chassisConnectionPointCS = ToBt(Mount(i) - com);
      run_.centerOfMass = com;
    }
    return;
  }

  const VehicleModel::Body& b = model.body;
  const float n = static_cast<float>(kWheels);
  btRaycastVehicle::btVehicleTuning tuning;
  tuning.m_suspensionStiffness = b.suspensionStiffness / n;
  const float damping = b.suspensionDamping * 2.0f * std::sqrt(b.suspensionStiffness) / n;
  tuning.m_suspensionCompression = damping;
  tuning.m_suspensionDamping = damping;
  tuning.m_maxSuspensionTravelCm = b.suspensionTravel * 100.0f;
  tuning.m_frictionSlip = model.handling.grip;
  tuning.m_maxSuspensionForce = model.mass * kGravity * 2.0f;

  run_.vehicle.reset();
  run_.raycaster = std::make_unique<WheelRaycaster>(Rigid());
  run_.vehicle = std::make_unique<btRaycastVehicle>(tuning, body, run_.raycaster.get());
  run_.vehicle->setCoordinateSystem(0, 1, 2);
  for (int i = 0; i < kWheels; ++i) {
    btWheelInfo& w = run_.vehicle->addWheel(ToBt(Mount(i) - com), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                            b.suspensionTravel, b.wheelRadius, tuning, i < 2);
    w.m_rollInfluence = kRollInfluence;
  }
  run_.vehicle->resetSuspension();
  run_.chassis = body;
  run_.centerOfMass = com;
  run_.drivetrain = Drivetrain(model);
  const float top = model.topSpeed / 3.6f;
  run_.dragCoefficient = kDragPowerShare * model.power * 1000.0f / (top * top * top);
  if (run_.engineRunning && run_.rpm == 0) run_.rpm = model.idleRpm;
}

float VehicleController::Gearbox(float gas, float roadSpeed, float dt) {
  const Drivetrain& d = run_.drivetrain;
  run_.shiftTimer = std::max(0.0f, run_.shiftTimer - dt);
  if (!semiAutomaticGear && !NGear && run_.direction > 0 && run_.shiftTimer == 0) {
    const float wheelRpm = d.Rpm(roadSpeed, run_.gear);
    if (wheelRpm > kUpshift * d.maxRpm() && run_.gear < d.gears() - 1) {
      ++run_.gear;
      run_.shiftTimer = kShiftPause;
    } else if (wheelRpm < kDownshift * d.maxRpm() && run_.gear > 0) {
      --run_.gear;
      run_.shiftTimer = kShiftPause;
    }
  }
  const float wheelRpm = d.Rpm(roadSpeed, run_.gear);
  if (!run_.engineRunning) run_.rpm = 0;
  else if (NGear) run_.rpm = d.idleRpm() + gas * (d.maxRpm() - d.idleRpm());
  else  // below the launch speed the clutch slips and the engine revs with the gas
    run_.rpm = std::min(std::max(wheelRpm, d.idleRpm() + gas * (kLaunchRpm * d.maxRpm() - d.idleRpm())), d.maxRpm());
  return wheelRpm;
}

void VehicleController::PhysicsStep(float dt) {
  engine::Rigidbody* rb = gameObject()->activeInHierarchy() ? Rigid() : nullptr;
  btRigidBody* body = rb ? rb->nativeBody() : nullptr;
  if (!body || rb->isKinematic() || body->getInvMass() == 0) {
    run_.speed = run_.forwardSpeed = 0;
    return;
  }
  Rig(body);
  const float mass = 1.0f / body->getInvMass();
  const btVector3 velocity = body->getLinearVelocity();
  const btVector3 forward = body->getWorldTransform().getBasis().getColumn(2);
  const float forwardSpeed = velocity.dot(forward);
  run_.forwardSpeed = forwardSpeed * 3.6f;
  run_.speed = velocity.length() * 3.6f;

  // Steering follows the driver at the handling's rate; the lock narrows with speed.
  const VehicleInputs in = Obeyed();
  const VehicleModel::Handling& h = model.handling;
  run_.steer = engine::Mathf::MoveTowards(run_.steer, std::clamp(in.steer, -1.0f, 1.0f), h.steerSpeed * dt);
  const float lock = SteerLock() * engine::Mathf::Deg2Rad;

  // Automatic reverse: the brake at a standstill selects reverse, the gas selects forward again.
  float gas = std::clamp(in.throttle, 0.0f, 1.0f);
  float pedal = std::clamp(in.brake, 0.0f, 1.0f);
  if (Settings::Instance().autoReverse) {
    const bool stopped = std::fabs(forwardSpeed) < kStopped;
    if (run_.direction > 0 && pedal > kPressed && gas < kPressed && stopped) {
      run_.direction = -1;
      run_.gear = 0;
    } else if (run_.direction < 0 && gas > kPressed && pedal < kPressed && stopped) {
      run_.direction = 1;
      run_.gear = 0;
    }
    if (run_.direction < 0) std::swap(gas, pedal);
  }

  // Engine force through the gearbox, cut at the limiter and faded out near the top speed.
  const Drivetrain& d = run_.drivetrain;
  const float wheelRpm = Gearbox(gas, forwardSpeed, dt);
  float force = 0;
  const bool connected = run_.engineRunning && !NGear;
  if (connected && gas > 0 && wheelRpm < d.maxRpm()) {
    const float limit = run_.direction > 0 ? model.topSpeed : model.reverseSpeed;
    const float ownWay = forwardSpeed * 3.6f * static_cast<float>(run_.direction);
    const float governor = std::clamp((limit - ownWay) / kGovernorBand, 0.0f, 1.0f);
    force = d.DriveForce(run_.rpm, run_.gear) * gas * governor * static_cast<float>(run_.direction);
  }

  // Brakes: pedal, handbrake, the hold of a stopped vehicle, engine braking and rolling resistance.
  const float weightPerWheel = mass * kGravity / static_cast<float>(kWheels);
  const bool held = gas < 0.01f && std::fabs(forwardSpeed) < kStopped;
  const int driven = DrivenWheels(model.drive);
  for (int i = 0; i < kWheels; ++i) {
    btWheelInfo& w = run_.vehicle->getWheelInfo(i);
    const bool rear = i >= 2;
    float brake = pedal * mass * h.brake / static_cast<float>(kWheels);
    if (held) brake = std::max(brake, kHoldBrake * weightPerWheel);
    if (rear) brake += std::clamp(in.handbrake, 0.0f, 1.0f) * kHandbrake * 2.0f * weightPerWheel;
    brake += kRollingResistance * weightPerWheel;
    if (connected && gas < 0.01f && Driven(model.drive, i))
      brake += kEngineBraking * mass * kGravity / static_cast<float>(driven);
    const bool braking = pedal > 0.01f || (rear && in.handbrake > 0.01f);
    run_.vehicle->applyEngineForce(braking || !Driven(model.drive, i) ? 0.0f : force / static_cast<float>(driven), i);
    run_.vehicle->setBrake(brake * dt, i);
    w.m_frictionSlip = rear && in.handbrake > 0.01f ? h.grip * kHandbrakeGrip : h.grip;
    if (i < 2) run_.vehicle->setSteeringValue(run_.steer * lock, i);
  }

  // Air drag.
  const float v = velocity.length();
  if (v > 0) body->applyCentralImpulse(-velocity * (run_.dragCoefficient * v * dt));

  // A sleeping vehicle with nothing to do stays asleep; anything else wakes it.
  const bool busy = gas > 0 || pedal > 0 || in.handbrake > 0 || std::fabs(in.steer) > 0 || run_.steer != 0;
  if (busy) body->activate();
  if (!body->isActive()) return;
  run_.vehicle->updateVehicle(dt);
  btVector3 ground(0, 0, 0);
  run_.grounded = 0;
  for (int i = 0; i < kWheels; ++i) {
    const btWheelInfo::RaycastInfo& contact = run_.vehicle->getWheelInfo(i).m_raycastInfo;
    if (!contact.m_isInContact) continue;
    ++run_.grounded;
    ground += contact.m_contactNormalWS;
  }
  run_.spin += forwardSpeed * dt / model.body.wheelRadius;

  // The wheels act after the step has moved the body, so a held vehicle on a slope would creep down
  // by what gravity adds in each step. Holding it means taking that away ahead of the next step,
  // as far as the hold brake reaches.
  if (held && run_.grounded == kWheels) {
    const btVector3 normal = ground.normalized();
    const btVector3 gravity = body->getGravity();
    const btVector3 downhill = gravity - normal * gravity.dot(normal);
    if (downhill.length() <= kHoldBrake * kGravity) body->applyCentralImpulse(-downhill * (mass * dt));
  }
}

void VehicleController::LateUpdate() {
  const engine::Rigidbody* rb = Rigid();
  if (run_.vehicle && rb && run_.chassis == rb->nativeBody()) {
    // Each wheel hangs from its mount on the chassis as it stands now, at the spring length of the
    // last step. Wheel models are cylinders standing on their axis; they are laid on the axle.
    const btTransform& chassis = run_.chassis->getCenterOfMassTransform();
    const engine::Quaternion rotation = transform()->rotation();
    const engine::Quaternion onAxle = engine::Quat::AngleAxis(90.0f, engine::Vec3::forward);
    const engine::Quaternion spin = engine::Quat::AngleAxis(run_.spin * engine::Mathf::Rad2Deg, engine::Vec3::right);
    for (int i = 0; i < kWheels; ++i) {
      if (!wheelModels[i]) continue;
      const btWheelInfo& w = run_.vehicle->getWheelInfo(i);
      const btVector3 centre = chassis * w.m_chassisConnectionPointCS +
                               chassis.getBasis() * w.m_wheelDirectionCS * w.m_raycastInfo.m_suspensionLength;
      const engine::Quaternion steer = engine::Quat::AngleAxis(w.m_steering * engine::Mathf::Rad2Deg, engine::Vec3::up);
      wheelModels[i]->SetPositionAndRotation(FromBt(centre), rotation * steer * spin * onAxle);
    }
  }
  if (engineSound && run_.engineRunning && run_.vehicle) {
    const Drivetrain& d = run_.drivetrain;
    engineSound->pitch = engine::Mathf::Lerp(idlePitch, maxPitch, (run_.rpm - d.idleRpm()) / (d.maxRpm() - d.idleRpm()));
  }
  const bool show = Settings::Instance().useParticles;
  if (show != run_.effectsShown) {
    run_.effectsShown = show;
    for (const auto& e : effects)
      if (e) e->SetActive(show);
  }
}

}  // namespace vehicle
