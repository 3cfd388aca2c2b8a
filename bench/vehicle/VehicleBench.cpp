// Cost of one frame holding one physics step (the engine's 0.02 s step) with 1, 8 and 32 vehicles,
// each driven round a circle by an AI driver as race opponents are: the wheel rays, the engine and
// gearbox, the driver, and the Bullet step they share.
#include "bench/support/BenchScene.h"
#include "bench/support/RatioMain.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleFactory.h"

#include <cmath>

namespace {

constexpr float kSpacing = 80;  // metres between circle centres, so that vehicles never meet
constexpr float kRadius = 25;
constexpr int kCirclePoints = 16;
constexpr int kWarmUpFrames = 300;

// A fresh engine stepping 0.02 s per frame, with a large ground in an empty scene.
void FreshWorld() {
  sirens::bench::StartScene("VehicleBench", [] {}, 0.02);
  engine::GameObject* ground = engine::GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->SetSize({4000, 1, 4000});
}

void BM_StepVehicles(benchmark::State& state) {
  FreshWorld();
  const vehicle::VehicleCatalog catalog = vehicle::VehicleCatalog::Load();
  const int n = static_cast<int>(state.range(0));
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  for (int i = 0; i < n; ++i) {
    const engine::Vector3 centre{static_cast<float>(i % side) * kSpacing, 0, static_cast<float>(i / side) * kSpacing};
    const vehicle::VehicleModel& model = catalog.vehicles()[static_cast<size_t>(i) % catalog.vehicles().size()];
    vehicle::VehicleController* v = vehicle::VehicleFactory::Build(model, centre + engine::Vector3{kRadius, 0, 0});
    auto* ai = v->gameObject()->AddComponent<vehicle::AIDriver>();
    ai->targetSpeed = 40;
    for (int k = 1; k <= kCirclePoints; ++k) {
      const float a = 2 * engine::Mathf::PI * static_cast<float>(k) / kCirclePoints;
      ai->path.push_back(centre + engine::Vector3{kRadius * std::cos(a), 0, kRadius * std::sin(a)});
    }
  }
  engine::Engine& e = engine::Engine::Instance();
  for (int i = 0; i < kWarmUpFrames; ++i) e.Frame();
  for (auto _ : state) e.Frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StepVehicles)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return sirens::bench::RunWithRatios(argc, argv,
                                      {{"BM_StepVehicles/8", "BM_StepVehicles/1"},
                                       {"BM_StepVehicles/32", "BM_StepVehicles/1"},
                                       {"BM_StepVehicles/32", "BM_StepVehicles/8"}});
}
