/*
 * Runs the three dressing passes one after another, all under environment: street paint, then
 * pavement furniture, then the landmarks.
 */
#include "content/gameplay/CityDressing.h"

#include "content/gameplay/Landmarks.h"
#include "content/gameplay/RoadMarkings.h"
#include "content/gameplay/StreetFurniture.h"

namespace content {

void DressCity(const CityLayout& city, engine::Transform* environment) {
  PaintStreets(city, environment);
  FurnishPavements(city, environment);
  DressLandmarks(city, environment);
}

}  // namespace content
