#pragma once
// What every passenger does, whatever it rides in. A passenger waits on the navigation mesh; Walk
// (from a button or an event of the level) sends it to the vehicle's boarding point "EnterR" while
// the vehicle is held still and the vehicle camera is parked at the viewpoint "CamPosition". Near
// the point it boards: the kind of passenger (car with a door, open three-wheeler) times the steps
// and then glides to the seat "SitPoint", rides on it, and gives the vehicle and camera back.
// GetOff sends it from the seat to the drop point "GetOff". A PassengerWatch on the object keeps a
// walk from hanging the level (see there); when it gives up, the vehicle and camera are given back
// and the passenger stands.
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/navigation/NavMeshAgent.h"

class PassengerWatch;

/// The steps both kinds of passenger share; PassengerController and PassengerController_Tuk time the boarding.
class Passenger : public engine::MonoBehaviour {
 public:
  /// Scene objects found by name.
  static constexpr const char *kEnterPoint = "EnterR", *kSeat = "SitPoint", *kDropPoint = "GetOff", *kPlayer = "Player",
                              *kVehicleCamera = "DRAVOCamera", *kViewpoint = "CamPosition", *kMusic = "GamePlayBG-1";
  /// The animation parameter and its values: standing, walking, getting in, dying.
  static constexpr const char* kState = "PassengerState";
  static constexpr int kStand = 0, kWalk = 1, kGetIn = 2, kDie = 10;
  /// Speed of the glide to the seat, in metres per second.
  static constexpr float kGlideSpeed = 0.35f;
  /// How near the drop point a passenger who got off counts as there, in metres.
  static constexpr float kDropArrival = 0.5f;
  /// Background music volume while a passenger boards, and otherwise.
  static constexpr float kBoardingMusicVolume = 0.05f, kMusicVolume = 0.25f;

  /// Where the passenger goes now: "EnterR", then "SitPoint", later "GetOff".
  engine::Ref<engine::Transform> target;
  /// Its animation controller.
  engine::Ref<engine::Animator> PassengerAnim;
  /// Its navigation agent.
  engine::Ref<engine::NavMeshAgent> PassengerNav;
  /// Distance to target, as of this frame.
  float dist = 0;
  /// The vehicle (first child of "Player").
  engine::Ref<engine::GameObject> Player;
  /// The vehicle camera rig ("DRAVOCamera").
  engine::Ref<engine::GameObject> Camera;
  /// The viewpoint used while the passenger boards ("CamPosition").
  engine::Ref<engine::Transform> Camposition;
  /// Gliding to the seat.
  bool Sitting = false;
  /// Boarding has started.
  bool isSit = false;
  /// The background music object ("GamePlayBG-1").
  engine::Ref<engine::GameObject> GamePlayBG;

  /// Finds the vehicle, the vehicle camera and the viewpoint (a second after the first frame).
  virtual void Check();
  /// Walks to the vehicle's boarding point, holding the vehicle and parking its camera meanwhile;
  /// from then on it cannot be run over. Ignored (with a warning) once boarding has begun, or when
  /// there is no boarding point.
  void Walk();
  /// Starts boarding: the passenger gets in and heads for the seat.
  virtual void Sit() = 0;
  /// Turns to the look target and glides to the seat.
  virtual void Look() = 0;
  /// The passenger is seated: the vehicle drives and the camera follows again, this component rests.
  virtual void StopScripts();
  /// Leaves the seat and walks to the drop point. Ignored (with a warning) unless seated.
  void GetOff();
  /// True from the end of boarding until GetOff: the passenger rides in the vehicle.
  bool seated() const { return seated_; }

  /// Resets the state, takes the boarding point, animator, agent and music, and calls Check after 1 s.
  void Start() override;
  /// Boards once near the boarding point; glides while gliding to the seat.
  void Update() override;

 protected:
  /// isSitted is the kind's class-wide "a passenger is seated" flag; within boardingDistance of
  /// the boarding point the passenger boards.
  Passenger(bool& isSitted, float boardingDistance) : isSitted_(isSitted), boardingDistance_(boardingDistance) {}
  Passenger(const Passenger& other) = default;

  /// Finds a scene object's transform by name (null when absent).
  static engine::Transform* Named(const char* name);
  /// Takes the seat as target and plays the getting-in animation.
  void HeadForSeat();
  /// Starts the glide and rides with the seat from now on.
  void Glide();
  /// Rides with the seat: the passenger becomes its child.
  void TakeSeat();
  /// Holds the vehicle still and parks the camera at the viewpoint, or gives both back.
  void HoldVehicle(bool hold);
  /// Called by GetOff for a seated passenger before it leaves the seat.
  virtual void LeavingSeat() {}
  /// Prints the distance to the target every frame (the three-wheeler does).
  bool printsDistance_ = false;

 private:
  void Navigate(float arriveWithin);
  void GiveUp();
  void Stand();
  void SetState(int value);

  bool& isSitted_;
  float boardingDistance_;
  bool seated_ = false;
  bool holding_ = false;  // the vehicle is held and the camera parked for this passenger
  engine::Ref<PassengerWatch> watch_;
};
