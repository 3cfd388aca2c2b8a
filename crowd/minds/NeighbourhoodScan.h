#pragma once
// What a citizen sees around it on a behaviour tick: the closest compatible producer, the closest
// prey and the closest mate, with their distances, its two neighbour counters, and the crowding
// check that passes over a prey or mate with too many pedestrians around it.
//
// This is the literal scan: every worker, every citizen and every pedestrian is looked at once,
// n² distance computations for n citizens each ticking once. A faster scan (a spatial index) must
// give exactly the same result, ties included:
// - producers, then citizens, are walked in list order (CitizenFactory::listaProdutores,
//   CitizenFactory::listaGajos); a candidate replaces the current closest only when it is strictly
//   nearer, so among candidates at the same distance the first in list order wins;
// - the crowding check walks Gajo::All() in its order, and the last compatible citizen outside the
//   crowd is the alternative;
// - distances are engine::Vec3::Distance between the two transforms' positions, in float.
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

/// owner may eat from a body whose genes are other: one of owner's genes 13, 14, 15 equals the
/// other's gene 10, 11, 12 (what it contains).
bool PreyTest(const GajoCitizen& owner, const int* other);
/// owner may mate with a body whose genes are other: at least two of genes 13, 14, 15 agree.
bool MateTest(const GajoCitizen& owner, const int* other);

}  // namespace crowd
