#pragma once
// The gameplay city's pedestrians: where they appear, walk, work and trade, taken from the city's
// layout, and the population built there from the scene's entry of data/population.json. Citizens
// walk round the pavements block by block (their goal points run in a serpentine over the city)
// and cross the streets at the zebra crossings; the market is on the plaza with its stalls, the
// bakery delivers to it across the street, and the workshop delivers from the far corner of town.
#include "content/gameplay/CityLayout.h"
#include "content/scenes/PopulationBuilder.h"

namespace content {

/// The places city offers its population (every one on a pavement, the plaza or a park).
PopulationSite CitySite(const CityLayout& city);

/// Builds the population of the gameplay scene of mode (0 fire truck, "GamePlay_Fire"; else
/// ambulance, "GamePlay_Ambulance") on city.
void BuildCityPopulation(const CityLayout& city, int mode);

}  // namespace content
