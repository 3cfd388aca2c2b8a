#include "content/scenes/PassengerParts.h"

#include "content/scenes/VehicleFrame.h"
#include "game/LookAt.h"
#include "game/PassengerController.h"
#include "game/PassengerController_Tuk.h"
#include "game/PassengerWatch.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/figures/Figure.h"
#include "platform/figures/FigureWardrobe.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace content {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {
// Boarding points, in metres from the vehicle's side. A car passenger stands off the door and its
// seat lies within the 0.79 m it glides while boarding; a three-wheeler passenger glides 0.35 m.
constexpr float kCarStandOff = 0.25f, kCarSeatIn = 0.45f, kCarSeatHeight = 0.3f;
constexpr float kOpenStandOff = 0.05f, kOpenSeatIn = 0.2f, kOpenSeatHeight = 0.15f;
// The look target lies this far ahead of the seat, at its height, so a seated passenger looks ahead.
constexpr float kLookAhead = 20;
// The boarding viewpoint: beside the door, behind it (a door hinged at its front opens that way)
// and above it, looking at it.
constexpr float kViewSide = 4, kViewAhead = -4.5f, kViewHeight = 2.4f, kViewAim = 1.0f;

// Walking figure: agent and body sizes, walking speed.
constexpr float kRadius = 0.3f, kHeight = 1.8f, kWalkSpeed = 1.4f, kTurnSpeed = 360;

Transform* Point(const char* name, Transform* root, Vector3 at) {
  Transform* t = GameObject::Create(name, root)->transform();
  t->SetLocalPosition(at);
  return t;
}

engine::GameObject* SoundHolder(const char* name, Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<engine::AudioSource>()->playOnAwake = false;
  return go;
}
}  // namespace

bool RidesOpen(const vehicle::VehicleModel& model) { return model.body.frontWheels == 1; }

void FitPassengerPoints(Transform* root, const vehicle::VehicleModel& model) {
  const VehicleFrame f(model);
  const bool open = f.open;
  const float seatX = f.side - (open ? kOpenSeatIn : kCarSeatIn), seatY = open ? kOpenSeatHeight : kCarSeatHeight;
  Point(Passenger::kEnterPoint, root, {f.side + (open ? kOpenStandOff : kCarStandOff), 0, f.seatZ});
  Point(Passenger::kSeat, root, {seatX, seatY, f.seatZ});
  Point(LookAt::kLookTarget, root, {seatX, seatY, f.seatZ + kLookAhead});
  Transform* view = Point(Passenger::kViewpoint, root, {f.side + kViewSide, kViewHeight, f.seatZ + kViewAhead});
  view->LookAt(root->TransformPoint({f.side, kViewAim, f.seatZ}));
}

GameObject* BuildPassenger(Transform* parent, const char* name, Vector3 position, float heading, bool open) {
  GameObject* passenger = GameObject::Create(name, parent);
  passenger->transform()->SetPositionAndRotation(position, engine::Quat::Euler(0, heading, 0));

  auto* animator = passenger->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(engine::AnimatorController::Load("Animators/Passenger"));
  auto* agent = passenger->AddComponent<engine::NavMeshAgent>();
  agent->SetRadius(kRadius);
  agent->SetHeight(kHeight);
  agent->SetSpeed(kWalkSpeed);
  agent->SetAngularSpeed(kTurnSpeed);
  // Solid, to be run over, on a kinematic body so that the navigation bake does not carve it out.
  auto* box = passenger->AddComponent<engine::BoxCollider>();
  box->SetSize({2 * kRadius, kHeight, 2 * kRadius});
  box->SetCenter({0, kHeight * 0.5f, 0});
  passenger->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  passenger->AddComponent<LookAt>();
  passenger->AddComponent<PassengerWatch>();
  if (open) {
    passenger->AddComponent<PassengerController_Tuk>();
  } else {
    auto* rider = passenger->AddComponent<PassengerController>();
    rider->DoorSoundOpen = SoundHolder("Door open sound", passenger->transform());
    rider->DoorSoundClose = SoundHolder("Door close sound", passenger->transform());
    rider->DoorOpen = engine::AudioClip::Load("door_open");
    rider->DoorClose = engine::AudioClip::Load("door_close");
  }
  // Drawn as a passenger (a shoulder bag over its clothes), posed from its animator; each
  // passenger dressed by its own instance id.
  engine::Figure::Attach(passenger, engine::FigureKind::Passenger, static_cast<uint64_t>(passenger->GetInstanceID()));
  return passenger;
}

GameObject* BuildCrewFigure(Transform* parent, const char* name, engine::Color shirt, bool walking) {
  GameObject* crew = GameObject::Create(name, parent);
  auto* animator = crew->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(engine::AnimatorController::Load("Animators/Passenger"));
  if (walking) animator->SetInteger(Passenger::kState, Passenger::kWalk);
  // A medic's look from the wardrobe (reflective stripes), in the crew's own shirt colour.
  engine::FigureLook look = engine::FigureWardrobe::Get().Dress(engine::FigureKind::Medic,
                                                                static_cast<uint64_t>(crew->GetInstanceID()));
  look.shirt = shirt;
  engine::Figure::Attach(crew, look);
  return crew;
}

}  // namespace content
