// The cost of drawing: a frame of the sandbox (city, 50 pedestrians, the truck driving, fire,
// smoke and exhaust, the HUD and on-screen controls) run headless, against the same frame drawn
// into a 1280 × 720 window and shown, uncapped. Then the same sandbox with a thousand more walkers
// circling through the city on their animators: drawn as figures against drawn as capsules, and
// headless with figures against headless without any look. Run it under an X server
// (xvfb-run -a for Mesa's software renderer); without a display the drawn benchmarks are skipped.
// The gameplay level's frames (GamePlayBench.cpp) are compared in the same run.
#include "bench/desktop/BenchWindow.h"
#include "bench/support/BenchScene.h"
#include "bench/support/RatioMain.h"

#include "content/scenes/SandboxScene.h"
#include "content/scenes/Shapes.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/figures/Figure.h"

#include <cmath>
#include <string>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 120;  // the truck gets going and the effects fill up
constexpr int kWalkers = 1000;

// Walks round a circle about centre, as far as its animator's root motion takes it.
class Circler : public engine::MonoBehaviour {
 public:
  engine::Vector3 centre{0, 0, 0};
  float radius = 1.5f, angle = 0;

  void OnAnimatorMove() override {
    const auto* animator = GetComponent<engine::Animator>();
    angle += engine::Vec3::Magnitude(animator->deltaPosition()) / radius;
    const engine::Vector3 out{std::cos(angle), 0, std::sin(angle)};
    transform()->SetPositionAndRotation(centre + out * radius, engine::Quat::LookRotation({-out.z, 0, out.x}));
  }
};

enum class Look { None, Capsule, Figure };

// A thousand walkers on a grid over the city, each circling on the citizens' walk.
void AddWalkers(Look look) {
  constexpr int kSide = 32;
  constexpr float kPitch = 3.5f;
  for (int i = 0; i < kWalkers; ++i) {
    engine::GameObject* walker = engine::GameObject::Create("Walker");
    auto* circler = walker->AddComponent<Circler>();
    circler->centre = {(i % kSide - kSide / 2) * kPitch, 0, (i / kSide - kSide / 2) * kPitch};
    circler->angle = static_cast<float>(i);
    walker->transform()->SetPosition(circler->centre);
    auto* animator = walker->AddComponent<engine::Animator>();
    animator->applyRootMotion = true;
    animator->SetRuntimeAnimatorController(engine::AnimatorController::Load("Mirelund/Animators/LocomotionController"));
    animator->SetBool("walk", true);
    if (look == Look::Capsule)
      content::Look("Body", engine::PrimitiveType::Capsule, walker->transform(), {0, 0.9f, 0}, {0.6f, 0.9f, 0.6f},
                    {0.3f, 0.45f, 0.7f, 1});
    if (look == Look::Figure)
      engine::Figure::Attach(walker, static_cast<engine::FigureKind>(i % engine::kFigureKinds), static_cast<uint64_t>(i));
  }
}

// The sandbox loaded and warmed up, the truck driving ahead; with walkers of look unless left out.
void StartSandbox(bool headless, const Look* walkers = nullptr) {
  const std::string name = walkers ? "Sandbox+" + std::to_string(static_cast<int>(*walkers)) : "Sandbox";
  const Look look = walkers ? *walkers : Look::None;
  sirens::bench::StartScene(
      name,
      [walkers, look] {
        content::BuildSandboxScene();
        if (walkers) AddWalkers(look);
      },
      kFrame, headless);
  engine::Input::FeedKey(engine::KeyCode::W, true);
  for (int i = 0; i < kWarmUpFrames; ++i) engine::Engine::Instance().Frame(kFrame);
}

void Headless(benchmark::State& state, const Look* walkers) {
  StartSandbox(true, walkers);
  for (auto _ : state) engine::Engine::Instance().Frame(kFrame);
}

void Drawn(benchmark::State& state, const Look* walkers) {
  sirens::bench::RunDrawn(state, [walkers] { StartSandbox(false, walkers); },
                          [] { engine::Engine::Instance().Frame(kFrame); });
}

constexpr Look kNone = Look::None, kCapsules = Look::Capsule, kFigures = Look::Figure;

void BM_SandboxFrameHeadless(benchmark::State& state) { Headless(state, nullptr); }
void BM_SandboxFrameDrawn(benchmark::State& state) { Drawn(state, nullptr); }
void BM_Walkers1000BareHeadless(benchmark::State& state) { Headless(state, &kNone); }
void BM_Walkers1000FiguresHeadless(benchmark::State& state) { Headless(state, &kFigures); }
void BM_Walkers1000CapsulesDrawn(benchmark::State& state) { Drawn(state, &kCapsules); }
void BM_Walkers1000FiguresDrawn(benchmark::State& state) { Drawn(state, &kFigures); }
BENCHMARK(BM_SandboxFrameHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SandboxFrameDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Walkers1000BareHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Walkers1000FiguresHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Walkers1000CapsulesDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Walkers1000FiguresDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return sirens::bench::RunWithRatios(argc, argv,
                                      {{"BM_SandboxFrameDrawn", "BM_SandboxFrameHeadless"},
                                       {"BM_Walkers1000FiguresHeadless", "BM_Walkers1000BareHeadless"},
                                       {"BM_Walkers1000FiguresDrawn", "BM_Walkers1000CapsulesDrawn"},
                                       {"BM_Walkers1000FiguresDrawn", "BM_Walkers1000FiguresHeadless"},
                                       {"BM_GamePlayFrameDrawn/split:0", "BM_GamePlayFrameHeadless/population:1"},
                                       {"BM_GamePlayFrameHeadless/population:1", "BM_GamePlayFrameHeadless/population:0"},
                                       {"BM_GamePlayFrameDrawnInSky/sky:1", "BM_GamePlayFrameDrawn/split:0"},
                                       {"BM_GamePlayFrameDrawnInSky/sky:2", "BM_GamePlayFrameDrawn/split:0"}});
}
