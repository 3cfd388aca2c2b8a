/*
 * Builds the components a level table asks for: a table of kinds pairs a type name with its
 * allowed fields and the function that adds it. The adders read their values from already checked
 * JSON, take shared scene parts such as sounds, cameras and buttons from the level's wiring, and
 * look up other level objects by name below the root. Those lookups happen at the moment of
 * adding, so an object must exist, and carry the component sought, before another component that
 * refers to it is added. Opponents, passengers and scripted vehicles are more than one component:
 * their adders build a figure or model below the object.
 */
#include "content/gameplay/LevelComponents.h"

#include "common/GameManager.h"
#include "content/gameplay/PassengerStop.h"
#include "content/scenes/PassengerParts.h"
#include "content/scenes/VehicleLook.h"
#include "game/CheckTrigger.h"
#include "game/ColliderDetection.h"
#include "game/FrontBackParkingCheck.h"
#include "game/GameTutorial.h"
#include "game/Level_Celebration.h"
#include "game/Level_Complete.h"
#include "game/Level_Complete_stunt.h"
#include "game/ObjectiveTrigger.h"
#include "game/ParkingController_Fire.h"
#include "game/Parking_Complete.h"
#include "game/PassengerDeath.h"
#include "game/PassengerWatch.h"
#include "game/TrackMovementControl.h"
#include "game/automovetoremovefire.h"
#include "game/checkpoint.h"
#include "game/lastwaypointtrigger.h"
#include "game/levelcomplete_mbulance.h"
#include "game/onambulancelastwp.h"
#include "game/timer.h"
#include "game/wayplast.h"
#include "game/waypoints.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Camera.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleFactory.h"

#include <array>

namespace content {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using json = nlohmann::json;
using Type = ComponentField::Type;

namespace {
// The vehicle catalogue, read once for the opponents and the finale's vehicles.
const vehicle::VehicleCatalog& Catalog() {
  // Loaded at the first call and kept until the program ends, so the models found in it can be
  // used without reloading.
  static const vehicle::VehicleCatalog catalog = vehicle::VehicleCatalog::Load();
  return catalog;
}

// Outside a gameplay scene this gives one shared, default-made wiring, so the adders can read its
// fields without testing the pointer first.
const LevelWiring& Wiring(const LevelScope& scope) {
  static const LevelWiring none;
  return scope.wiring ? *scope.wiring : none;
}

// Field values; the table reader has checked them, so a missing one takes its default.
float Number(const json& f, const char* key, float fallback) { return f.contains(key) ? f[key].get<float>() : fallback; }
// The contains test comes first in these readers because operator[] on a const json must not be
// given a key that is absent.
int Integer(const json& f, const char* key, int fallback) { return f.contains(key) ? f[key].get<int>() : fallback; }
bool Flag(const json& f, const char* key, bool fallback) { return f.contains(key) ? f[key].get<bool>() : fallback; }
std::string Text(const json& f, const char* key, const char* fallback = "") {
  return f.contains(key) ? f[key].get<std::string>() : std::string(fallback);
}

// Null when the key is left out or when nothing below the root has that name; callers must cope
// with both.
GameObject* Object(const json& f, const char* key, const LevelScope& scope) {
  return f.contains(key) ? scope.Find(f[key].get<std::string>()) : nullptr;
}

// Searches the named object and its children, so it also finds a part on a body built below it,
// such as the driver AddOpponent makes. The search runs now and is not repeated: if the part is
// added later, the result is null.
template <typename T>
T* Part(const json& f, const char* key, const LevelScope& scope) {
  GameObject* go = Object(f, key, scope);
  return go ? go->GetComponentInChildren<T>(true) : nullptr;
}

// A name that is not found stays in the list as null, so positions still match the table. Callers
// test the entries or pass the gaps on.
std::vector<GameObject*> Objects(const json& f, const char* key, const LevelScope& scope) {
  std::vector<GameObject*> out;
  if (f.contains(key))
    for (const json& name : f[key]) out.push_back(scope.Find(name.get<std::string>()));
  return out;
}

// The table gives [x, z] pairs and the height is set to 0: [12, -4] becomes (12, 0, -4).
std::vector<Vector3> Points(const json& f, const char* key) {
  std::vector<Vector3> out;
  if (f.contains(key))
    for (const json& p : f[key]) out.push_back({p[0].get<float>(), 0.0f, p[1].get<float>()});
  return out;
}

// The table's clip wins, then the fallback; with neither, the result is null and the component has
// no clip.
std::shared_ptr<const engine::AudioClip> Clip(const json& f, const char* key, const char* fallback = nullptr) {
  if (f.contains(key)) return engine::AudioClip::Load(f[key].get<std::string>());
  return fallback ? engine::AudioClip::Load(fallback) : nullptr;
}

const vehicle::VehicleModel* Model(const json& f) { return Catalog().Find(Text(f, "vehicle")); }

// ---- the mission triggers ----

void AddObjectiveTrigger(GameObject* go, const json& f, const LevelScope&) {
  go->AddComponent<ObjectiveTrigger>()->endsLevel = Flag(f, "endsLevel", true);
}

// The opponent's AIDriver is looked up here, so the object it names must have had its Opponent
// component added already.
void AddTimer(GameObject* go, const json& f, const LevelScope& scope) {
  const LevelWiring& w = Wiring(scope);
  auto* start = go->AddComponent<timer>();
  start->CountDownText = w.countdownText;
  start->CountDownTimer = Integer(f, "countdown", 3);
  start->controllers = w.touchControls;
  start->Opponent = Part<vehicle::AIDriver>(f, "opponent", scope);
  start->countdowns = w.countdownSound;
  start->cd = Clip(f, "clip");
}

void AddLevelComplete(GameObject* go, const json& f, const LevelScope& scope) {
  const LevelWiring& w = Wiring(scope);
  auto* finish = go->AddComponent<Level_Complete>();
  // Opponents that were not found are left out. The Rigidbody sits on the car AddOpponent builds
  // below the named object, hence the search through children and the need to add opponents first.
  for (GameObject* opponent : Objects(f, "opponents", scope))
    if (opponent) finish->vehicle.emplace_back(opponent->GetComponentInChildren<engine::Rigidbody>(true));
  finish->Win = w.winSound;
  finish->loose = w.loseSound;
  finish->DravoCam = w.vehicleCamera;
  finish->Celebrations = Object(f, "celebration", scope);
  finish->dravocanvas = w.touchControls;
  finish->losecam = Object(f, "loseCamera", scope);
  finish->CountDownText = w.countdownText;
  finish->CountDownTimer = Integer(f, "countdown", 3);
  finish->countdowns = w.countdownSound;
  finish->cd = Clip(f, "clip");
}

void AddParkingComplete(GameObject* go, const json& f, const LevelScope& scope) {
  const LevelWiring& w = Wiring(scope);
  auto* bay = go->AddComponent<Parking_Complete>();
  bay->Win = w.winSound;
  bay->DravoCam = w.vehicleCamera;
  bay->Celebrations_cam = Object(f, "camera", scope);
  bay->Celebrations = Object(f, "celebration", scope);
  bay->dravocanvas = w.touchControls;
}

// Takes nothing from the table's fields here: the texts, the panel and the buttons all come from
// the wiring.
void AddGameTutorial(GameObject* go, const json&, const LevelScope& scope) {
  const LevelWiring& w = Wiring(scope);
  auto* tutorial = go->AddComponent<GameTutorial>();
  tutorial->Instruction = w.instructions;
  tutorial->MsgPanel = w.tutorialPanel;
  // Instructions are counted from 1 and buttons from 0, so the first button shows instruction 1
  // and the third shows 3. Empty button slots are skipped but keep their number.
  for (size_t i = 0; i < w.instructionButtons.size(); ++i)
    if (engine::Button* button = w.instructionButtons[i].get())
      button->onClick.AddListener([ref = Ref<GameTutorial>(tutorial), count = static_cast<int>(i) + 1] {
        // The button may outlive the level's tutorial, so the listener holds a Ref and does
        // nothing once the tutorial is gone.
        if (ref) ref->ShowInstruction(count);
      });
}

void AddCelebration(GameObject* go, const json& f, const LevelScope& scope) {
  go->AddComponent<Level_Celebration>()->Celebrations = Object(f, "celebration", scope);
}

// The bell is set up in full before the checkpoint is added beside it, and does not ring by itself
// when the level appears.
void AddCheckpoint(GameObject* go, const json& f, const LevelScope&) {
  auto* bell = go->AddComponent<engine::AudioSource>();
  bell->clip = Clip(f, "clip");
  bell->playOnAwake = false;
  bell->spatialBlend = 1;
  go->AddComponent<checkpoint>();
}

void AddTrackMovement(GameObject* go, const json& f, const LevelScope&) {
  auto* track = go->AddComponent<TrackMovementControl>();
  const std::string direction = Text(f, "direction", "Up");
  // Whatever is not Down, Left or Right counts as Up, which is also the default. The words must
  // stay the same as the choices listed in kTrack.
  track->movementDirection = direction == "Down"   ? MovementDirection::Down
                             : direction == "Left"  ? MovementDirection::Left
                             : direction == "Right" ? MovementDirection::Right
                                                    : MovementDirection::Up;
  track->howFar = Number(f, "howFar", 10);
  track->time = Number(f, "time", 1);
}

// For components that need no values from the table; their rows in kComponents have an empty field
// list.
template <typename T>
void AddPlain(GameObject* go, const json&, const LevelScope&) {
  go->AddComponent<T>();
}

// ---- the rescue finale ----

void AddFinale(GameObject* go, const json& f, const LevelScope& scope) {
  const LevelWiring& w = Wiring(scope);
  auto* director = go->AddComponent<Level_Complete_stunt>();
  director->Win = w.winSound;
  director->DravoCam = w.vehicleCamera;
  const std::vector<GameObject*> cameras = Objects(f, "cameras", scope);
  // Stops at the shorter of the two lists, so the director's fixed slots are never overrun. A
  // camera that was not found still takes its slot as null, which keeps the others in their order.
  for (size_t i = 0; i < cameras.size() && i < director->Celebrations_cam.size(); ++i) director->Celebrations_cam[i] = cameras[i];
  director->Celebrations = Object(f, "celebrations", scope);
  director->Celebrations2 = Object(f, "celebrations2", scope);
  director->dravocanvas = w.touchControls;
  director->fire = Object(f, "fire", scope);
}

// Disabled: the finale enables it when the vehicle (or the stretcher) should set off.
void AddMover(GameObject* go, const json& f, const LevelScope& scope) {
  auto* mover = go->AddComponent<automovetoremovefire>();
  // The path object must already have its waypoints component, or the mover gets no path.
  mover->waypoints = Part<waypoints>(f, "path", scope);
  mover->mvspd = Number(f, "speed", 3);
  mover->distanfwp = Number(f, "arrival", 0.1f);
  mover->SetEnabled(false);
}

void AddWatch(GameObject* go, const json& f, const LevelScope& scope) {
  go->AddComponent<wayplast>()->trucksobject = Object(f, "watch", scope);
}

void AddStretcherProps(GameObject* go, const json& f, const LevelScope& scope) {
  auto* props = go->AddComponent<levelcomplete_mbulance>();
  // Carriers that were not found are skipped. The Animator may sit on a figure below the carrier,
  // as with a crew member built by AddCrew, so its children are searched too.
  for (GameObject* carrier : Objects(f, "carriers", scope))
    if (carrier) props->playerstatureanim.emplace_back(carrier->GetComponentInChildren<engine::Animator>(true));
  props->staturemove = Object(f, "stretcher", scope);
  props->doctor = Object(f, "doctor", scope);
}

// ---- scene pieces made for the vehicle played ----

// A passenger standing here, of the kind the vehicle played takes, that dies when run over and
// loses the level when it cannot reach the vehicle.
void AddPassenger(GameObject* go, const json&, const LevelScope& scope) {
  const LevelWiring& w = Wiring(scope);
  const engine::Transform* at = go->transform();
  // The figure is a child of go and bears the same name. A lookup by that name meets go first, and
  // Part then finds the Passenger on the child. BuildPassenger has to provide both the Passenger
  // and the PassengerWatch, since they are used below without a test.
  GameObject* figure = BuildPassenger(go->transform(), go->name.c_str(), at->position(), at->eulerAngles().y, w.openVehicle);
  figure->AddComponent<PassengerDeath>();
  auto* passenger = figure->GetComponent<Passenger>();
  // The level is lost only while the passenger is heading for the vehicle's enter point. The
  // reason is copied into the listener, so it does not depend on the wiring living on, and the Ref
  // covers a passenger already destroyed.
  figure->GetComponent<PassengerWatch>()->onStuck.AddListener(
      [ref = Ref<Passenger>(passenger), reason = w.passengerStuckReason] {
        // A drop-off that cannot be finished lets the level go on: the passenger is out of the vehicle.
        if (ref && ref->target && ref->target->gameObject()->name == Passenger::kEnterPoint)
          GameManager::Instance().GameLoose(reason);
      });
}

void AddPassengerStop(GameObject* go, const json& f, const LevelScope& scope) {
  const LevelWiring& w = Wiring(scope);
  auto* stop = go->AddComponent<PassengerStop>();
  // Only "dropOff" makes a drop-off. The kind is set before the button because it decides which
  // one is wired: the walk button for a pick-up, the get-off button for a drop-off.
  stop->kind = Text(f, "stop") == "dropOff" ? PassengerStop::Kind::DropOff : PassengerStop::Kind::PickUp;
  // Found on the figure AddPassenger builds, so the passenger must be added before its stop.
  stop->passenger = Part<Passenger>(f, "passenger", scope);
  stop->button = stop->kind == PassengerStop::Kind::PickUp ? w.walkButton : w.getOffButton;
}

void AddPickUpCamera(GameObject* go, const json& f, const LevelScope& scope) {
  auto* zone = go->AddComponent<CheckTrigger>();
  zone->AS = go->AddComponent<engine::AudioSource>();
  zone->AS->playOnAwake = false;
  // Unlike the other clips here, this one has a fallback, so the zone has a sound even when the
  // table names none.
  zone->AC = Clip(f, "clip", "checkpoint_bell");
  zone->Side_Camera = Object(f, "camera", scope);
}

// A race opponent (tag "enemy") of the catalogue's vehicle, on its driver's path; the controller
// and the driver wait, switched off, for the start.
void AddOpponent(GameObject* go, const json& f, const LevelScope&) {
  const vehicle::VehicleModel* model = Model(f);
  // Without a model nothing is built and the object stays bare.
  if (!model) return;
  const engine::Transform* at = go->transform();
  // Built at go's world position and rotation, dressed, and only then hung below go.
  vehicle::VehicleController* car = vehicle::VehicleFactory::Build(*model, at->position(), at->rotation());
  GameObject* body = car->gameObject();
  // The tag goes on the car's body, not on go, which keeps the tag the level gave it.
  body->tag = "enemy";
  DressVehicle(body->transform(), car->model);
  body->transform()->SetParent(go->transform(), true);
  auto* driver = body->AddComponent<vehicle::AIDriver>();
  // The points lie at height 0, and kOpponent asks for at least two of them.
  driver->path = Points(f, "path");
  driver->loop = Flag(f, "loop", false);
  driver->targetSpeed = Number(f, "speed", 50);
  driver->cornerSpeed = Number(f, "cornerSpeed", 25);
  car->SetEnabled(false);
  driver->SetEnabled(false);
}

// One of the finale's scripted vehicles (tag "removalfiretruck"): the catalogue vehicle's look on a
// kinematic body, with a water jet on its roof when it has one (tag "letsremovefire", held).
void AddScriptedVehicle(GameObject* go, const json& f, const LevelScope&) {
  const vehicle::VehicleModel* model = Model(f);
  if (!model) return;
  // Here the tag, the collider and the body sit on go itself and only the look is a child, so
  // moving go moves the whole vehicle.
  go->tag = "removalfiretruck";
  engine::Transform* t = go->transform();
  GameObject* look = vehicle::VehicleFactory::BuildModel(*model, t->position(), t->rotation());
  DressVehicle(look->transform(), *model);
  look->transform()->SetParent(t, true);
  const auto& b = model->body;
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetSize(b.size);
  // The box starts at wheel-radius height, leaving the wheels below it. With a radius of 0.5 and a
  // body 2 high, its centre is at 0.5 + 1 = 1.5 and it spans 0.5 to 2.5.
  box->SetCenter({0, b.wheelRadius + b.size.y * 0.5f, 0});
  // Kinematic, so gravity and collisions do not push it about; it moves only when its transform is
  // moved.
  go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  // From here on only vehicles with a jet are concerned.
  if (!Flag(f, "jet", false)) return;
  GameObject* nozzle = GameObject::Create("Nozzle", t);
  nozzle->tag = "letsremovefire";
  // 0.4 above the top of the body and forward of its middle. With a radius of 0.5 and a body 2
  // high and 6 long, that is a height of 2.9 and 1.8 ahead.
  nozzle->transform()->SetLocalPosition({0, b.wheelRadius + b.size.y + 0.4f, b.size.z * 0.3f});
  // The sign is turned as it is for the pitch of level objects, so the table's angles read the
  // same way in both places: the default 12 becomes -12.
  nozzle->transform()->SetLocalRotation(engine::Quat::Euler(-Number(f, "jetPitch", 12), 0, 0));
  auto* jet = nozzle->AddComponent<engine::ParticleSystem>();
  jet->ApplyEffect("water_jet");
  // Set after ApplyEffect, so that this value stands whatever the effect brings with it; the jet
  // must not spray before the finale asks for it.
  jet->main.playOnAwake = false;
  auto* hiss = nozzle->AddComponent<engine::AudioSource>();
  hiss->clip = engine::AudioClip::Load("water_jet");
  hiss->loop = true;
  hiss->spatialBlend = 1;
}

void AddCrew(GameObject* go, const json& f, const LevelScope&) {
  // An off-white shirt unless the table gives three parts of a colour; the figure is always
  // opaque.
  engine::Color shirt{0.9f, 0.92f, 0.95f, 1};
  if (f.contains("shirt")) shirt = {f["shirt"][0].get<float>(), f["shirt"][1].get<float>(), f["shirt"][2].get<float>(), 1};
  BuildCrewFigure(go->transform(), "Figure", shirt, Flag(f, "walking", false));
}

void AddParticles(GameObject* go, const json& f, const LevelScope&) {
  auto* effect = go->AddComponent<engine::ParticleSystem>();
  effect->ApplyEffect(Text(f, "effect"));
  // Must follow ApplyEffect, so that the table's choice has the last word over the effect's own
  // setting.
  effect->main.playOnAwake = Flag(f, "play", true);
}

void AddSound(GameObject* go, const json& f, const LevelScope&) {
  auto* sound = go->AddComponent<engine::AudioSource>();
  sound->clip = Clip(f, "clip");
  sound->loop = Flag(f, "loop", false);
  // 1 places the sound at the object, 0 plays it the same everywhere; positioned is the default.
  sound->spatialBlend = Flag(f, "positioned", true) ? 1.0f : 0.0f;
}

// A cutscene camera, drawn over the vehicle camera while its object is shown.
void AddCamera(GameObject* go, const json& f, const LevelScope&) {
  auto* camera = go->AddComponent<engine::Camera>();
  camera->fieldOfView = Number(f, "fieldOfView", 55);
  camera->depth = 1;
  camera->backgroundColor = {0.55f, 0.7f, 0.86f, 1};
}

// ---- the kinds and their fields ----

constexpr ComponentField kObjectiveTrigger[] = {{"endsLevel", Type::Flag}};
// The values stand in the order key, type, required, lo, hi, choices. Defaults live in the adders,
// not here, and are not checked against these bounds: AddTimer's 3 has to be kept within 1 to 9 by
// hand.
constexpr ComponentField kTimer[] = {{"countdown", Type::Integer, false, 1, 9},
                                     {"opponent", Type::Object},
                                     {"clip", Type::Clip}};
// For a list the two numbers bound its length, so this allows none to eight opponents.
constexpr ComponentField kLevelComplete[] = {{"opponents", Type::Objects, false, 0, 8},
                                             {"celebration", Type::Object},
                                             {"loseCamera", Type::Object},
                                             {"countdown", Type::Integer, false, 1, 9},
                                             {"clip", Type::Clip}};
constexpr ComponentField kParkingComplete[] = {{"camera", Type::Object}, {"celebration", Type::Object}};
constexpr ComponentField kTutorial[] = {{"instructions", Type::Texts, true, 1, 8}};
constexpr ComponentField kCelebration[] = {{"celebration", Type::Object, true}};
constexpr ComponentField kCheckpoint[] = {{"clip", Type::Clip, true}};
// The two zeros only fill the places of the bounds, which a Choice does not use, to reach the list
// of words.
constexpr ComponentField kTrack[] = {{"direction", Type::Choice, false, 0, 0, "Up|Down|Left|Right"},
                                     {"howFar", Type::Number, false, 0.1f, 100},
                                     {"time", Type::Number, false, 0.05f, 30}};
// Exactly three cameras, to fill the director's slots; change this together with the loop in
// AddFinale.
constexpr ComponentField kFinale[] = {{"cameras", Type::Objects, true, 3, 3},
                                      {"celebrations", Type::Object},
                                      {"celebrations2", Type::Object},
                                      {"fire", Type::Object}};
constexpr ComponentField kMover[] = {{"path", Type::Object, true},
                                     {"speed", Type::Number, false, 0.1f, 50},
                                     {"arrival", Type::Number, false, 0.01f, 5}};
constexpr ComponentField kWatch[] = {{"watch", Type::Object, true}};
constexpr ComponentField kStretcher[] = {{"carriers", Type::Objects, false, 0, 8},
                                         {"stretcher", Type::Object, true},
                                         {"doctor", Type::Object}};
// Both fields are required, so AddPassengerStop's fall back to a pick-up is not reached by a table
// that read well.
constexpr ComponentField kStop[] = {{"passenger", Type::Object, true},
                                    {"stop", Type::Choice, true, 0, 0, "pickUp|dropOff"}};
constexpr ComponentField kPickUpCamera[] = {{"camera", Type::Object, true}, {"clip", Type::Clip}};
// Points use only the lower bound, so 2 is the least number of points and hi stays unset.
constexpr ComponentField kOpponent[] = {{"vehicle", Type::Vehicle, true},
                                        {"path", Type::Points, true, 2},
                                        {"speed", Type::Number, false, 5, 200},
                                        {"cornerSpeed", Type::Number, false, 5, 200},
                                        {"loop", Type::Flag}};
constexpr ComponentField kScripted[] = {{"vehicle", Type::Vehicle, true},
                                        {"jet", Type::Flag},
                                        {"jetPitch", Type::Number, false, -45, 60}};
constexpr ComponentField kCrew[] = {{"shirt", Type::Colour}, {"walking", Type::Flag}};
constexpr ComponentField kParticles[] = {{"effect", Type::Effect, true}, {"play", Type::Flag}};
constexpr ComponentField kSound[] = {{"clip", Type::Clip, true}, {"loop", Type::Flag}, {"positioned", Type::Flag}};
constexpr ComponentField kCamera[] = {{"fieldOfView", Type::Number, false, 10, 120}};

// The size must be raised with each new row: one row too many does not compile, while a size too
// large leaves an empty row with a null type name and a null function. The type names are what
// level tables are written with, so renaming one breaks the tables that use it.
constexpr std::array<LevelComponent, 27> kComponents{{
    {"ObjectiveTrigger", kObjectiveTrigger, AddObjectiveTrigger},
    {"timer", kTimer, AddTimer},
    {"Level_Complete", kLevelComplete, AddLevelComplete},
    {"Parking_Complete", kParkingComplete, AddParkingComplete},
    {"ParkingController_Fire", {}, AddPlain<ParkingController_Fire>},
    {"FrontBackParkingCheck", {}, AddPlain<FrontBackParkingCheck>},
    {"GameTutorial", kTutorial, AddGameTutorial},
    {"Level_Celebration", kCelebration, AddCelebration},
    {"checkpoint", kCheckpoint, AddCheckpoint},
    {"TrackMovementControl", kTrack, AddTrackMovement},
    {"ColliderDetection", {}, AddPlain<ColliderDetection>},
    {"Level_Complete_stunt", kFinale, AddFinale},
    {"automovetoremovefire", kMover, AddMover},
    {"waypoints", {}, AddPlain<waypoints>},
    {"lastwaypointtrigger", {}, AddPlain<lastwaypointtrigger>},
    {"wayplast", kWatch, AddWatch},
    {"levelcomplete_mbulance", kStretcher, AddStretcherProps},
    {"onambulancelastwp", {}, AddPlain<onambulancelastwp>},
    {"Passenger", {}, AddPassenger},
    {"PassengerStop", kStop, AddPassengerStop},
    {"CheckTrigger", kPickUpCamera, AddPickUpCamera},
    {"Opponent", kOpponent, AddOpponent},
    {"ScriptedVehicle", kScripted, AddScriptedVehicle},
    {"Crew", kCrew, AddCrew},
    {"Particles", kParticles, AddParticles},
    {"Sound", kSound, AddSound},
    {"Camera", kCamera, AddCamera},
}};
}  // namespace

// Walks the tree depth first with its own stack, a parent before its children, and returns the
// first match. The root is never returned, even if it bears the name. With no root the answer is
// null.
GameObject* LevelScope::Find(std::string_view name) const {
  if (!root) return nullptr;
  std::vector<engine::Transform*> stack{root};
  while (!stack.empty()) {
    engine::Transform* t = stack.back();
    stack.pop_back();
    if (t != root && t->gameObject()->name == name) return t->gameObject();
    const auto& children = t->children();
    // Pushed last to first, so that the first child is popped first: children A, B, C are visited
    // in that order, A's own children before B. This decides which of two objects of one name is
    // found.
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
  }
  return nullptr;
}

// A view of the constant table above, valid for as long as the program runs.
std::span<const LevelComponent> LevelComponents() { return kComponents; }

}  // namespace content
