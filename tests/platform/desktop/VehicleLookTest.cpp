// Every vehicle of the table dressed as its family: a light bar whose two groups light in the
// family's colours (red and red for fire trucks, blue and red for ambulances), a ladder on a long
// fire truck and hoses on a short one, an ambulance's crosses and chequered stripe.
#include "content/scenes/VehicleLook.h"
#include "platform/engine/GameObject.h"
#include "platform/vehicle/LightBar.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "platform/vehicle/VehicleFactory.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;

class VehicleLookTest : public sirens::testing::EngineFixture {};

bool Has(const engine::GameObject* vehicle, const char* part) {
  for (const engine::Transform* t : vehicle->transform()->Find("Look")->children())
    if (t->gameObject()->name == part) return true;
  return false;
}

TEST_F(VehicleLookTest, EachVehicleWearsItsFamilysDressAndLightBar) {
  const vehicle::VehicleCatalog catalog = vehicle::VehicleCatalog::Load();
  ASSERT_GE(catalog.vehicles().size(), 8u);
  for (const vehicle::VehicleModel& model : catalog.vehicles()) {
    engine::GameObject* shown = vehicle::VehicleFactory::BuildModel(model, {0, 0, 0});
    content::DressVehicle(shown->transform(), model);
    const auto* bar = shown->GetComponentInChildren<vehicle::LightBar>();
    ASSERT_NE(bar, nullptr) << model.name;
    const bool fire = model.kind == vehicle::VehicleModel::kFireTruck;
    int lamps[2] = {0, 0};
    for (const vehicle::LightBar::Lamp& lamp : bar->lamps) {
      ++lamps[lamp.group];
      const bool blue = lamp.lit.b > lamp.lit.r;
      EXPECT_EQ(blue, !fire && lamp.group == 0) << model.name << " lamp of group " << lamp.group;
    }
    EXPECT_GE(lamps[0], 2) << model.name;
    EXPECT_GE(lamps[1], 2) << model.name;
    if (fire) {
      EXPECT_TRUE(Has(shown, "Pump panel")) << model.name;
      EXPECT_NE(Has(shown, "Ladder rail"), Has(shown, "Roof hose")) << model.name << ": a ladder or hoses";
      EXPECT_EQ(Has(shown, "Ladder rail"), model.body.size.z >= 7.5f) << model.name;
    } else {
      EXPECT_TRUE(Has(shown, "Cross")) << model.name;
      const bool open = model.body.frontWheels == 1;
      EXPECT_TRUE(Has(shown, open ? "Canopy band" : "Stripe")) << model.name << ": a chequer or, open, a red band";
    }
  }
}

}  // namespace
