#pragma once
// What a citizen sees around it on a behaviour tick: the closest compatible producer, the closest
// prey and the closest mate, with their distances, its two neighbour counters, and the crowding
// check that passes over a prey or mate with too many pedestrians around it.
//
// This is the literal scan: every worker, every citizen and every pedestrian is looked at once,
// n² distance computations for n citizens each ticking once. NeighbourhoodIndex gives exactly the
// same result through grids, ties included, which rest on these rules:
// - producers, then citizens, are walked in list order (CitizenFactory::listaProdutores,
//   CitizenFactory::listaGajos); a candidate replaces the current closest only when it is strictly
//   nearer, so among candidates at the same distance the first in list order wins;
// - the crowding check walks Gajo::All() in its order, and the last compatible citizen outside the
//   crowd is the alternative;
// - distances are engine::Vec3::Distance between the two transforms' positions, in float.
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <cstdint>

namespace crowd {

class GajoCitizen;
class GajoWorker;

/// The result of one citizen's scan.
struct NeighbourhoodScan {
  /// Nothing found within this distance: the distance of an absent prey, mate or producer.
  static constexpr float kNone = 999999;

  /// Closest compatible producer, or none.
  engine::Ref<GajoWorker> produtor;
  /// Closest prey, or none (after the crowding check).
  engine::Ref<GajoCitizen> prey;
  /// Closest mate, or none (after the crowding check).
  engine::Ref<GajoCitizen> mate;
  /// Distance to the producer found.
  float distanceToProdutor = kNone;
  /// Distance to the closest prey found (kept when the crowding check replaces it).
  float distanceToPrey = kNone;
  /// Distance to the closest mate found (kept when the crowding check replaces it).
  float distanceToMate = kNone;
  /// Living citizens nearer than the owner's proxemia.
  uint8_t numNeighbours = 0;
  /// Living citizens nearer than the owner's hitDistance + 1.
  uint8_t interactingNeighbours = 0;
};

/// The literal scan of owner's neighbourhood (see the file's notes for its order and ties).
NeighbourhoodScan ScanNeighbourhood(const GajoCitizen& owner);

// The parts of a scan that the literal scan and NeighbourhoodIndex share.

/// More pedestrians than this around a prey or mate crowd it.
inline constexpr int kMostAround = 5;
/// Pedestrians (on the layer "Gajos") around the prey and around the mate, each counted up to kMostAround + 1.
struct PartnerCrowds {
  int aroundPrey = 0, aroundMate = 0;
};
/// The radius of a partner's crowd for owner: five of its navigation agent's radii (0 without an agent).
float CrowdRadius(const GajoCitizen& owner);
/// The crowding step's end: a prey or mate with more than kMostAround around it gives way to the
/// last compatible citizen on layer outside crowd metres of it in Gajo::All() order, or to none.
void GiveWayInCrowds(const GajoCitizen& owner, const PartnerCrowds& crowds, float crowd, int layer,
                     NeighbourhoodScan& scan);
/// The producers' step: the closest compatible producer to here (owner's position) in list order.
/// Producers are few (tens of workers), so both scans walk their list.
void FindProdutor(const GajoCitizen& owner, const engine::Vector3& here, NeighbourhoodScan& scan);
/// The genes of a citizen, or null.
const int* GenesOf(const GajoCitizen& g);
/// The citizen's interaction handler says it is interacting.
bool IsInteracting(const GajoCitizen& g);

/// owner may eat from a body whose genes are other: one of owner's genes 13, 14, 15 equals the
/// other's gene 10, 11, 12 (what it contains).
bool PreyTest(const GajoCitizen& owner, const int* other);
/// owner may mate with a body whose genes are other: at least two of genes 13, 14, 15 agree.
bool MateTest(const GajoCitizen& owner, const int* other);

}  // namespace crowd
