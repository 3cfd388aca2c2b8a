#include "platform/traffic/Traffic.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/Physics.h"
#include "platform/vehicle/Siren.h"
#include "platform/vehicle/VehicleSystem.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

namespace {
using engine::Vector3;

constexpr float kKmhPerMs = 3.6f;
// Below this speed (km/h) a car counts as standing.
constexpr float kStanding = 2;
// A car whose up axis leans further than this (its y below it) is on its side or roof.
constexpr float kUpright = 0.5f;
// Extra metres to either side of a car within which a vehicle ahead counts as in its way.
constexpr float kWayMargin = 0.25f;
// Metres a car's front stops short of its stop line.
constexpr float kStopShort = 0.5f;
// Metres between a pulled-over car's side and the kerb.
constexpr float kKerbClearance = 0.3f;
// A car counts as over at the kerb within this many metres of where it pulls over to.
constexpr float kOverTolerance = 0.4f;
// A car runs along a lane when its heading is within 60° of the lane's.
constexpr float kSameWay = 0.5f;
// A car starts on the nearest lane within this many metres of where it stands.
constexpr float kOnLane = 3;
// Places tried for each car taken away, in each step, before waiting for the next step.
constexpr int kPlacesPerStep = 4;
// A car is put back this far above the lane, so that it settles onto its wheels.
constexpr float kDrop = 0.05f;
// A car is put back out of view: this many degrees beyond the edge of the camera's view.
constexpr float kViewMargin = 10;
// Eye height above a lane at which a put-back car would be seen.
constexpr float kCarHeight = 1;

using engine::Vec3::Flat;

}  // namespace

int Traffic::Holder(int junction) const {
  return junction >= 0 && junction < static_cast<int>(holders_.size()) ? holders_[static_cast<size_t>(junction)] : -1;
}

bool Traffic::LaneOpen(int lane) const {
  return lane >= 0 && (lane >= static_cast<int>(closed_.size()) || !closed_[static_cast<size_t>(lane)]);
}

void Traffic::KeepClear(const Vector3& centre, float radius) {
  keptClear_.push_back({centre, radius});
  CloseLanes();
}

void Traffic::ClearKeptAreas() {
  keptClear_.clear();
  CloseLanes();
}

// A lane is closed when its centre line passes within an area kept clear (and half its width).
void Traffic::CloseLanes() {
  if (!network) return;
  closed_.assign(network->lanes().size(), 0);
  for (const Area& area : keptClear_)
    for (size_t i = 0; i < closed_.size(); ++i) {
      const RoadNetwork::Lane& lane = network->lanes()[i];
      float side = 0;
      const float s = std::clamp(network->Along(static_cast<int>(i), area.centre, side), 0.0f, lane.length);
      const float off = engine::Vec3::Magnitude(Flat(network->PointAt(static_cast<int>(i), s) - area.centre));
      if (off < area.radius + lane.width * 0.5f) closed_[i] = 1;
    }
}

std::vector<Traffic::LanePlace> Traffic::Scatter(const RoadNetwork& network, int count, float spacing,
                                                 const Vector3& avoid, float avoidDistance) {
  std::vector<LanePlace> places;
  const int lanes = static_cast<int>(network.lanes().size());
  for (int attempt = 0; lanes > 0 && static_cast<int>(places.size()) < count && attempt < count * 20; ++attempt) {
    const int lane = engine::Random::Range(0, lanes);
    const float length = network.lanes()[static_cast<size_t>(lane)].length;
    if (length < spacing) continue;
    const float along = engine::Random::Range(spacing * 0.5f, length - spacing * 0.5f);
    const Vector3 p = network.PointAt(lane, along);
    if (engine::Vec3::Magnitude(Flat(p - avoid)) < avoidDistance) continue;
    const bool crowded = std::any_of(places.begin(), places.end(), [&](const LanePlace& o) {
      return engine::Vec3::Magnitude(Flat(o.position - p)) < spacing;
    });
    if (crowded) continue;
    places.push_back({lane, along, p, engine::Quat::LookRotation(network.DirectionAt(lane, along))});
  }
  return places;
}

void Traffic::Start() {
  if (!network) {
    engine::Debug::LogWarning("Traffic on '" + gameObject()->name + "' has no road network; its cars stay put");
    return;
  }
  holders_.assign(network->junctions().size(), -1);
  candidates_.assign(network->junctions().size(), -1);
  CloseLanes();
  for (VehicleController* v : GetComponentsInChildren<VehicleController>(true)) {
    Car car;
    car.vehicle = v;
    AIDriver* driver = v->GetComponent<AIDriver>();
    car.driver = driver ? driver : v->gameObject()->AddComponent<AIDriver>();
    car.driver->loop = false;
    car.driver->targetSpeed = settings.cruiseSpeed;
    car.driver->cornerSpeed = settings.cornerSpeed;
    car.halfLength = v->model.body.size.z * 0.5f;
    car.halfWidth = v->model.body.size.x * 0.5f;
    cars_.push_back(car);
  }
  bodies_.reserve(cars_.size() + 8);
  exits_.reserve(8);
  for (Car& car : cars_) {
    const Vector3 p = car.vehicle->transform()->position();
    const int lane = car.vehicle->gameObject()->activeInHierarchy()
                         ? network->Nearest(p, car.vehicle->transform()->forward(), kOnLane)
                         : -1;
    float side = 0;
    if (lane >= 0 && LaneOpen(lane)) Enter(car, lane, network->Along(lane, p, side));
    else TakeAway(car, lane >= 0 ? "was on a closed lane" : nullptr);
  }
}

void Traffic::FixedUpdate() {
  if (!network || cars_.empty()) return;
  const float dt = engine::Time::deltaTime();
  Gather();
  for (Car& car : cars_) Locate(car);
  for (size_t i = 0; i < cars_.size(); ++i) FindLeader(i);
  TakeTurns();
  for (Car& car : cars_) Yield(car, dt);
  Excuse();
  for (Car& car : cars_) Command(car);
  for (Car& car : cars_) WatchStanding(car, dt);
  for (Car& car : cars_) PutBack(car);
}

// The vehicles on the road now: this traffic's cars, then every other enabled vehicle, then the
// walkers of the navigation mesh; and the sounding sirens.
void Traffic::Gather() {
  bodies_.clear();
  for (size_t i = 0; i < cars_.size(); ++i) {
    const Car& car = cars_[i];
    if (car.state == CarState::Away || !car.vehicle) continue;
    const engine::Transform* t = car.vehicle->transform();
    bodies_.push_back({t->position(), engine::Vec3::Normalized(Flat(t->forward())), car.halfLength, car.halfWidth,
                       static_cast<int>(i)});
  }
  for (const engine::Ref<VehicleController>& v : VehicleSystem::Instance().vehicles()) {
    if (!v || !v->isActiveAndEnabled() || v->transform()->parent() == transform()) continue;
    const engine::Transform* t = v->transform();
    const VehicleModel::Body& b = v->model.body;
    bodies_.push_back(
        {t->position(), engine::Vec3::Normalized(Flat(t->forward())), b.size.z * 0.5f, b.size.x * 0.5f, -1});
  }
  // People on foot (a crossing's pedestrians) stand in a car's way like a vehicle across it.
  for (const engine::NavMeshAgent* a : engine::NavigationSystem::Get().agents()) {
    const float r = a->radius();
    bodies_.push_back({a->transform()->position(), {0, 0, 1}, r, r, -1});
  }
  Siren::SoundingPositions(sirens_);
}

// Where the car is on its lane: into the junction once its front is past the stop line, and on
// to the next lane once it drives along that lane with its rear out of the junction (however it
// got round the corner).
void Traffic::Locate(Car& car) {
  if (car.state == CarState::Away) return;
  if (!car.vehicle || !car.driver) {
    car.state = CarState::Away;
    Release(car);
    return;
  }
  if (!LaneOpen(car.lane) && car.state == CarState::Driving) return TakeAway(car, "was on a closed lane");
  if (car.next >= 0 && !LaneOpen(car.next) && car.state == CarState::Driving) {
    car.next = ChooseExit(car.lane);
    BuildPath(car);
  }
  const engine::Transform* t = car.vehicle->transform();
  const Vector3 p = t->position();
  car.along = network->Along(car.lane, p, car.side);
  if (car.next < 0) return;
  if (car.state == CarState::Driving && Remaining(car) < 0) car.state = CarState::Crossing;
  float side = 0;
  const float into = network->Along(car.next, p, side);
  const bool onNext = std::fabs(side) < network->lanes()[static_cast<size_t>(car.next)].width * 0.5f &&
                      engine::Vec3::Dot(t->forward(), network->DirectionAt(car.next, into)) > kSameWay;
  if (onNext && into - car.halfLength > 0) {
    Release(car);
    Enter(car, car.next, into);
    car.side = side;
  }
}

// The nearest vehicle ahead within the car's width (and a margin), judged at its middle and at
// both of its ends, so that a vehicle across the way is seen too. A car that has the turn at a
// junction does not wait for the cars standing at that junction's other stop lines: they wait
// for it.
void Traffic::FindLeader(size_t i) {
  Car& car = cars_[i];
  car.gap = engine::Mathf::Infinity;
  car.leader = -1;
  if (car.state == CarState::Away) return;
  const Body* self = nullptr;
  for (const Body& b : bodies_)
    if (b.car == static_cast<int>(i)) self = &b;
  if (!self) return;
  const Vector3 forward = self->forward, right = RoadNetwork::RightOf(forward);
  for (const Body& other : bodies_) {
    if (&other == self || (other.car >= 0 && WaitsFor(cars_[static_cast<size_t>(other.car)], car))) continue;
    const Vector3 offset = Flat(other.position - self->position);
    if (engine::Vec3::SqrMagnitude(offset) > (settings.lookAhead + 10) * (settings.lookAhead + 10)) continue;
    const float band = self->halfWidth + other.halfWidth + kWayMargin;
    for (float end : {-1.0f, 0.0f, 1.0f}) {
      const Vector3 at = offset + other.forward * (end * other.halfLength);
      const float ahead = engine::Vec3::Dot(at, forward) - self->halfLength;
      if (ahead < -self->halfLength || std::fabs(engine::Vec3::Dot(at, right)) > band) continue;
      if (ahead < car.gap && ahead < settings.lookAhead) {
        car.gap = std::max(ahead, 0.0f);
        car.leader = other.car;
      }
    }
  }
}

// True when waiting stands (or is about to stand) at a stop line of the junction whose turn holder has.
bool Traffic::WaitsFor(const Car& waiting, const Car& holder) const {
  return holder.holds >= 0 && waiting.holds < 0 && waiting.state == CarState::Driving &&
         network->lanes()[static_cast<size_t>(waiting.lane)].to == holder.holds && waiting.asked >= 0;
}

// Metres from the car's front to its stop line.
float Traffic::Remaining(const Car& car) const {
  return network->lanes()[static_cast<size_t>(car.lane)].length - car.along - car.halfLength;
}

// Junction turns: a car coming up to its stop line asks; each free junction gives its turn to the
// car that asked first among those with room on the lane they go on to.
void Traffic::TakeTurns() {
  std::fill(candidates_.begin(), candidates_.end(), -1);
  for (size_t i = 0; i < cars_.size(); ++i) {
    Car& car = cars_[i];
    const bool coming = car.state == CarState::Driving && car.next >= 0 && car.holds < 0 &&
                        Remaining(car) < settings.junctionApproach;
    if (!coming) {
      car.asked = -1;
      continue;
    }
    if (car.asked < 0) car.asked = engine::Time::timeAsDouble();
    const int junction = network->lanes()[static_cast<size_t>(car.lane)].to;
    if (holders_[static_cast<size_t>(junction)] >= 0 || !RoomOn(car.next, car)) continue;
    int& best = candidates_[static_cast<size_t>(junction)];
    if (best < 0 || car.asked < cars_[static_cast<size_t>(best)].asked) best = static_cast<int>(i);
  }
  for (size_t j = 0; j < candidates_.size(); ++j) {
    const int i = candidates_[j];
    if (i < 0) continue;
    holders_[j] = i;
    cars_[static_cast<size_t>(i)].holds = static_cast<int>(j);
    cars_[static_cast<size_t>(i)].asked = -1;
  }
}

// True when the start of lane has room for car: no other vehicle on its first car length and gap.
bool Traffic::RoomOn(int lane, const Car& car) const {
  const RoadNetwork::Lane& l = network->lanes()[static_cast<size_t>(lane)];
  const float room = 2 * car.halfLength + settings.minGap;
  for (const Body& b : bodies_) {
    if (b.car >= 0 && &cars_[static_cast<size_t>(b.car)] == &car) continue;
    float side = 0;
    const float s = network->Along(lane, b.position, side);
    if (s > -b.halfLength && s - b.halfLength < room && std::fabs(side) < l.width * 0.5f + b.halfWidth) return false;
  }
  return true;
}

// A sounding siren close by, or coming up behind within the yield range and near the car's line,
// sends the car to the kerb until none has been heard for the resume delay. A car in a junction
// clears it first.
void Traffic::Yield(Car& car, float dt) {
  if (car.state == CarState::Away) {
    car.yielding = false;
    return;
  }
  const engine::Transform* t = car.vehicle->transform();
  const Vector3 p = t->position(), forward = engine::Vec3::Normalized(Flat(t->forward()));
  const Vector3 right = RoadNetwork::RightOf(forward);
  bool heard = false;
  for (const Vector3& siren : sirens_) {
    const Vector3 d = Flat(siren - p);
    const float distance = engine::Vec3::Magnitude(d);
    const bool behind =
        engine::Vec3::Dot(d, forward) < 0 && std::fabs(engine::Vec3::Dot(d, right)) < settings.yieldWidth;
    heard = heard || distance < settings.nearRange || (behind && distance < settings.yieldRange);
  }
  if (heard) car.yieldLeft = settings.resumeDelay;
  else car.yieldLeft = std::max(0.0f, car.yieldLeft - dt);
  car.yielding = (heard || car.yieldLeft > 0) && car.state == CarState::Driving;
}

// Which standing cars have a good reason: a siren, a junction whose turn another car holds, or a
// queue on the same lane behind a car with a good reason (passed down the queue one car per round).
void Traffic::Excuse() {
  for (Car& car : cars_) {
    const int junction = car.state == CarState::Driving ? network->lanes()[static_cast<size_t>(car.lane)].to : -1;
    car.excused = car.yielding || (car.asked >= 0 && junction >= 0 && holders_[static_cast<size_t>(junction)] >= 0);
  }
  for (size_t round = 0; round < cars_.size(); ++round) {
    bool changed = false;
    for (Car& car : cars_) {
      if (car.excused || car.leader < 0 || car.gap > settings.minGap * 2 + 1) continue;
      const Car& leader = cars_[static_cast<size_t>(car.leader)];
      if (!leader.excused || leader.lane != car.lane || leader.along < car.along) continue;
      car.excused = changed = true;
    }
    if (!changed) break;
  }
}

// The speed that still stops within distance metres at the planned deceleration, in km/h.
float Traffic::StopSpeed(float distance) const {
  return std::sqrt(2 * settings.braking * std::max(distance, 0.0f)) * kKmhPerMs;
}

// The driver's speed cap and side offset: cruise, less behind a vehicle ahead, to a stop at a stop
// line without the junction's turn (or at the end of a street that goes nowhere), over to the kerb
// and to a stop for a siren.
void Traffic::Command(Car& car) {
  if (car.state == CarState::Away) return;
  float cap = settings.cruiseSpeed;
  if (std::isfinite(car.gap)) cap = std::min(cap, StopSpeed(car.gap - settings.minGap));
  if (car.state == CarState::Driving && car.holds < 0) cap = std::min(cap, StopSpeed(Remaining(car) - kStopShort));
  float offset = 0;
  if (car.yielding) {
    const float kerb = network->lanes()[static_cast<size_t>(car.lane)].width * 0.5f;
    offset = std::max(0.0f, kerb - car.halfWidth - kKerbClearance);
    cap = std::min(cap, std::fabs(car.side - offset) < kOverTolerance ? 0.0f : settings.crawlSpeed);
  }
  car.driver->speedLimit = cap;
  car.driver->sideOffset = offset;
}

// Standing without a good reason, or lying on its side, for too long takes the car away.
void Traffic::WatchStanding(Car& car, float dt) {
  if (car.state == CarState::Away) return;
  const bool upright = car.vehicle->transform()->up().y > kUpright;
  if (upright && (car.vehicle->speed() > kStanding || car.excused)) car.standing = 0;
  else car.standing += dt;
  if (car.standing > settings.stuckSeconds) TakeAway(car, upright ? "stood in the way" : "lay overturned");
}

void Traffic::TakeAway(Car& car, const char* why) {
  Release(car);
  if (why && car.vehicle)
    engine::Debug::Log(engine::Str("Traffic: '", car.vehicle->gameObject()->name, "' ", why, " at ",
                                   car.vehicle->transform()->position(), "; taken off the road"));
  car.state = CarState::Away;
  car.asked = -1;
  car.yielding = car.excused = false;
  car.standing = car.yieldLeft = 0;
  if (car.vehicle) car.vehicle->gameObject()->SetActive(false);
}

void Traffic::Release(Car& car) {
  if (car.holds >= 0 && holders_[static_cast<size_t>(car.holds)] == static_cast<int>(&car - cars_.data()))
    holders_[static_cast<size_t>(car.holds)] = -1;
  car.holds = -1;
}

// A car taken away goes back on a random open lane, clear of every vehicle and out of sight.
void Traffic::PutBack(Car& car) {
  if (car.state != CarState::Away || !car.vehicle) return;
  const int lanes = static_cast<int>(network->lanes().size());
  const float reach = car.halfLength + settings.minGap;
  for (int k = 0; k < kPlacesPerStep && lanes > 0; ++k) {
    const int lane = engine::Random::Range(0, lanes);
    const float length = network->lanes()[static_cast<size_t>(lane)].length;
    if (!LaneOpen(lane) || length < 2 * reach) continue;
    const float along = engine::Random::Range(reach, length - reach);
    const Vector3 p = network->PointAt(lane, along);
    if (!Clear(p, reach) || !OutOfSight(p)) continue;
    car.vehicle->gameObject()->SetActive(true);
    car.vehicle->PlaceAt(p + Vector3{0, kDrop, 0}, engine::Quat::LookRotation(network->DirectionAt(lane, along)));
    Enter(car, lane, along);
    bodies_.push_back({p, network->DirectionAt(lane, along), car.halfLength, car.halfWidth,
                       static_cast<int>(&car - cars_.data())});
    ++respawns_;
    engine::Debug::Log(engine::Str("Traffic: '", car.vehicle->gameObject()->name, "' put back at ", p));
    return;
  }
}

// No vehicle within reach of p, beyond its own half length.
bool Traffic::Clear(const Vector3& p, float reach) const {
  for (const Body& b : bodies_)
    if (engine::Vec3::Magnitude(Flat(b.position - p)) < reach + b.halfLength) return false;
  return true;
}

// Far enough from the player's vehicle and the camera, and where the camera cannot see it: beyond
// its sight, outside its view, or behind something that does not move.
bool Traffic::OutOfSight(const Vector3& p) const {
  if (const VehicleController* player = VehicleSystem::ActivePlayer())
    if (engine::Vec3::Magnitude(Flat(player->transform()->position() - p)) < settings.spawnDistance) return false;
  const engine::Camera* camera = engine::Camera::Current();
  if (!camera) return true;
  const Vector3 eye = camera->transform()->position();
  const Vector3 look = p + Vector3{0, kCarHeight, 0} - eye;
  const float distance = engine::Vec3::Magnitude(look);
  if (distance < settings.spawnDistance) return false;
  if (distance > settings.sightDistance) return true;
  const float aspect = engine::Screen::height() > 0
                           ? static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height())
                           : 16.0f / 9.0f;
  const float halfView =
      std::atan(std::tan(camera->fieldOfView * 0.5f * engine::Mathf::Deg2Rad) * aspect) * engine::Mathf::Rad2Deg;
  if (engine::Vec3::Angle(camera->transform()->forward(), look) > halfView + kViewMargin) return true;
  engine::RaycastHit hit;
  return engine::Physics::Raycast(eye, look / distance, hit, distance) && !hit.rigidbody();
}

// Puts the car on lane at along, driving, with its next lane chosen and its path laid.
void Traffic::Enter(Car& car, int lane, float along) {
  car.state = CarState::Driving;
  car.lane = lane;
  car.along = along;
  car.next = ChooseExit(lane);
  BuildPath(car);
}

// A random open lane out of the junction at lane's end, never straight back (a street is too
// narrow to turn round in); -1 when there is none, and the car stops at the end of its lane.
int Traffic::ChooseExit(int lane) {
  const int junction = network->lanes()[static_cast<size_t>(lane)].to;
  if (junction < 0) return -1;
  exits_.clear();
  for (int out : network->junctions()[static_cast<size_t>(junction)].outgoing)
    if (LaneOpen(out) && !network->Reverses(lane, out)) exits_.push_back(out);
  if (exits_.empty()) return -1;
  return exits_[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(exits_.size())))];
}

// The driver's path: the rest of the lane, round the junction's corner, and the next lane.
void Traffic::BuildPath(Car& car) {
  std::vector<Vector3>& path = car.driver->path;
  path.clear();
  const RoadNetwork::Lane& lane = network->lanes()[static_cast<size_t>(car.lane)];
  path.insert(path.end(), lane.points.begin(), lane.points.end());
  if (car.next >= 0) {
    Vector3 corner;
    if (network->Corner(car.lane, car.next, corner)) path.push_back(corner);
    const RoadNetwork::Lane& next = network->lanes()[static_cast<size_t>(car.next)];
    path.insert(path.end(), next.points.begin(), next.points.end());
  }
  // Drive on towards the first point of the lane still ahead.
  int ahead = 1;
  float start = 0;
  for (size_t i = 1; i < lane.points.size(); ++i) {
    start += engine::Vec3::Magnitude(Flat(lane.points[i] - lane.points[i - 1]));
    if (start > car.along) break;
    ahead = static_cast<int>(i) + 1;
  }
  car.driver->SetNextPoint(ahead);
}

}  // namespace vehicle
