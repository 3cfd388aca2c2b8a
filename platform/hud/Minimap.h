#pragma once
// A small map in a corner of the screen: the streets around the vehicle, the vehicle in the middle
// showing its heading, the target (held at the map's edge when it lies beyond it) and any markers
// (race opponents). The map turns with the camera's view, so that up on the map is ahead on the
// screen, or keeps north (+z) up. Streets are strips on the ground, added from a street list or
// from a scene's flat shapes; the map redraws into buffers it keeps, so a frame allocates nothing.
#include "platform/engine/Color.h"
#include "platform/engine/Math.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/VectorGraphic.h"

#include <vector>

namespace engine {

/// The minimap, drawn into map.
class Minimap : public MonoBehaviour {
 public:
  /// A point of interest drawn on the map.
  struct Marker {
    /// Its id, from AddMarker.
    int id;
    /// What it marks (markers of destroyed or inactive objects are not drawn).
    Ref<Transform> at;
    /// Its colour.
    Color color;
  };

  /// The map's middle and the vehicle drawn there; the camera when empty.
  Ref<Transform> from;
  /// The target, drawn as a pin; none when empty.
  Ref<Transform> target;
  /// The shapes the map is drawn into (its rectangle is the map).
  Ref<VectorGraphic> map;
  /// Metres on the ground from the middle to the map's side edges.
  float range = 90;
  /// Whether up on the map is the camera's view direction (else +z).
  bool turnWithView = true;
  /// The ground, streets, frame, vehicle and target colours.
  Color groundColor{0.16f, 0.2f, 0.16f, 0.88f}, streetColor{0.62f, 0.62f, 0.66f, 1}, frameColor{0, 0, 0, 0.9f},
      vehicleColor{1, 1, 1, 1}, targetColor{1.0f, 0.3f, 0.1f, 1};

  /// Adds a street: a strip width metres wide along the ground from a to b.
  void AddStreet(const Vector3& a, const Vector3& b, float width);
  /// Adds the ground footprint of every object with a renderer under root (root included): the
  /// flat boxes a scene paints its roads with.
  void AddFootprints(const Transform* root);
  /// Removes every street.
  void ClearStreets() { strips_.clear(); }
  /// Number of streets.
  int streetCount() const { return static_cast<int>(strips_.size()); }

  /// Adds a marker for at in color; returns its id.
  int AddMarker(Transform* at, Color color);
  /// Removes the marker with id (no effect for an unknown id).
  void RemoveMarker(int id);
  /// Removes every marker.
  void ClearMarkers() { markers_.clear(); }
  /// The markers, in the order added.
  const std::vector<Marker>& markers() const { return markers_; }

  /// Where world is drawn as of the last frame, in the map's units from its middle (y up); a
  /// point range metres ahead is at the top edge.
  Vector2 MapPoint(const Vector3& world) const;
  /// Where the target pin was drawn in the last frame (held inside the edge).
  Vector2 targetPoint() const { return targetPoint_; }
  /// Whether the target pin was drawn in the last frame.
  bool targetShown() const { return targetShown_; }

  /// Redraws the map.
  void LateUpdate() override;

 private:
  struct Strip {
    Vector2 a, b;  // ends on the ground (x, z)
    float halfWidth;
  };

  void DrawStrips(float half);
  void DrawTarget(float half);
  void DrawVehicle();

  std::vector<Strip> strips_;
  std::vector<Marker> markers_;
  int nextMarker_ = 1;
  Vector2 centre_{0, 0};  // the ground point in the middle (x, z)
  Vector2 up_{0, 1};      // the ground direction up the map (x, z), unit
  float scale_ = 1;       // map units per metre
  Vector2 targetPoint_{0, 0};
  bool targetShown_ = false;
};

}  // namespace engine
