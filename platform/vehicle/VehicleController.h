#pragma once
// A drivable vehicle: Bullet's raycast vehicle on the object's rigid body, with an engine that has
// a torque curve and a gearbox (automatic, semi-automatic or in neutral), pedals, handbrake and
// speed-sensitive steering. The player drives the package's active player vehicle; an AI driver
// or a script drives a vehicle marked as externally controlled through SetInputs.
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/Drivetrain.h"
#include "platform/vehicle/VehicleInputs.h"
#include "platform/vehicle/VehicleModel.h"

#include <array>
#include <memory>
#include <vector>

class btDynamicsWorld;
class btRaycastVehicle;
class btRigidBody;

namespace vehicle {

class VehicleAction;
class WheelRaycaster;

/// The vehicle on a game object with a Rigidbody (its chassis) and colliders. Its wheels are
/// raycast: they need no colliders, and they keep holding the vehicle up while the controller is
/// disabled (a disabled controller only stops driving). The wheels are, in order, front left,
/// front right, rear left and rear right; the origin of the object is on the ground between them.
/// A game class that extends the controller calls the base version of each hook it overrides.
class VehicleController : public engine::MonoBehaviour {
 public:
  /// Number of wheels.
  static constexpr int kWheels = 4;

  /// The vehicle controller created last (class-wide); empty once it is destroyed.
  static inline engine::Ref<VehicleController> current;

  /// Engine, handling and body data; read when the wheels are first built on the rigid body.
  VehicleModel model;
  /// Whether inputs are obeyed; without control the vehicle coasts and holds still once stopped.
  bool canControl = true;
  /// Driven by a script or AI driver through SetInputs instead of by the player.
  bool externalController = false;
  /// Semi-automatic gearbox: gears change only through ShiftUp and ShiftDown.
  bool semiAutomaticGear = false;
  /// Neutral: the engine is disconnected from the wheels.
  bool NGear = false;
  /// The engine's sound; its pitch follows the revs.
  engine::Ref<engine::AudioSource> engineSound;
  /// Engine sound pitch at idle.
  float idlePitch = 0.8f;
  /// Engine sound pitch at the rev limiter.
  float maxPitch = 2.0f;
  /// Wheel models, in wheel order, posed from the wheels every frame (visual only).
  std::array<engine::Ref<engine::Transform>, kWheels> wheelModels;
  /// Particle effect objects (exhaust, dust), active only while the settings allow particles.
  std::vector<engine::Ref<engine::GameObject>> effects;

  VehicleController() = default;
  /// A vehicle with model.
  explicit VehicleController(VehicleModel model) : model(std::move(model)) {}
  /// Copies the configuration; the copy builds its own wheels.
  VehicleController(const VehicleController& other) = default;
  ~VehicleController() override;

  /// Speed in km/h, whatever the direction.
  float speed() const { return run_.speed; }
  /// Speed along the vehicle's forward axis in km/h (negative backwards).
  float forwardSpeed() const { return run_.forwardSpeed; }
  /// Engine speed in revolutions per minute (0 with the engine off).
  float engineRPM() const { return run_.rpm; }
  /// Forward gear in use, 0 for first.
  int currentGear() const { return run_.gear; }
  /// 1 in a forward gear, -1 in reverse.
  int direction() const { return run_.direction; }
  /// Whether the engine runs.
  bool engineRunning() const { return run_.engineRunning; }
  /// Number of wheels touching the ground after the last physics step.
  int groundedWheels() const { return run_.grounded; }
  /// The inputs the vehicle obeys in the coming steps (none without control or while disabled).
  VehicleInputs inputs() const { return Obeyed(); }
  /// Where the steering stands, -1 (full left) to 1 (full right); it follows the driver's steering
  /// at the handling's rate, one physics step at a time.
  float steering() const { return run_.steer; }
  /// Front-wheel lock in degrees at the current speed (it narrows from the standstill lock to the top-speed lock).
  float SteerLock() const;
  /// The engine and gearbox figures of the built wheels.
  const Drivetrain& drivetrain() const { return run_.drivetrain; }

  /// The chassis body, or null when the object has none.
  engine::Rigidbody* Rigid() const;
  /// Stops the engine and its sound; the vehicle can no longer be driven until StartEngine.
  void KillEngine();
  /// Starts the engine (and its sound) again.
  void StartEngine();
  /// Next gear up; from reverse into first.
  void ShiftUp();
  /// Next gear down; from first into reverse.
  void ShiftDown();
  /// Sets the inputs of an externally controlled vehicle (ignored for the player's).
  void SetInputs(const VehicleInputs& inputs);
  /// Puts the vehicle at position facing rotation, at rest: no speed, no spin, the steering straight.
  void PlaceAt(const engine::Vector3& position, const engine::Quaternion& rotation);

  /// Becomes the current vehicle and joins the physics world's actions.
  void Awake() override;
  /// Becomes the most recent vehicle of the package (the active player vehicle unless externally controlled).
  void OnEnable() override;
  /// Stops being counted among the enabled vehicles; the wheels keep holding the vehicle up.
  void OnDisable() override;
  /// Leaves the physics world.
  void OnDestroy() override;
  /// Reads the player's controls when this is the active player vehicle.
  void Update() override;
  /// Poses the wheel models, sets the engine pitch and shows or hides the effects.
  void LateUpdate() override;

 private:
  friend class VehicleAction;

  // State that belongs to one live vehicle; a copy starts from scratch.
  struct Runtime {
    Runtime();
    Runtime(const Runtime&);
    Runtime& operator=(const Runtime&) { return *this; }
    ~Runtime();

    std::unique_ptr<VehicleAction> action;
    btDynamicsWorld* world = nullptr;
    std::unique_ptr<WheelRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    btRigidBody* chassis = nullptr;
    engine::Vector3 centerOfMass{0, 0, 0};
    Drivetrain drivetrain;
    float dragCoefficient = 0;
    VehicleInputs target;
    VehicleInputs external;
    float steer = 0;
    float speed = 0;
    float forwardSpeed = 0;
    float rpm = 0;
    int gear = 0;
    int direction = 1;
    float shiftTimer = 0;
    bool engineRunning = true;
    int grounded = 0;
    bool effectsShown = true;
    float spin = 0;
  };

  void PhysicsStep(float dt);
  engine::Vector3 Mount(int wheel) const;
  void Rig(btRigidBody* body);
  void Detach();
  VehicleInputs Obeyed() const;
  float Gearbox(float gas, float roadSpeed, float dt);

  Runtime run_;
};

}  // namespace vehicle
