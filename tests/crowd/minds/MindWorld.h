#pragma once
// A fixture for the minds at work: the pedestrians' world with citizens and workers placed by
// hand, whose genes say what they contain (genes 10–12) and what kind they are (genes 13–15), and
// whose budgets are set so that a test knows what they feel.
#include "tests/crowd/population/CrowdWorld.h"

#include "crowd/minds/BehaviorAI.h"
#include "crowd/minds/Global.h"
#include "crowd/minds/InteractionHandler.h"
#include "crowd/minds/Metabolism.h"
#include "platform/animation/AnimationClip.h"
#include "crowd/population/CrowdControllers.h"

#include <array>

namespace sirens::testing {

/// Three genes as a triple, first gene first.
using Bits = std::array<int, 3>;

/// Citizens and workers by hand.
class MindWorld : public CrowdWorld {
 protected:
  void SetUp() override {
    CrowdWorld::SetUp();
    Scene();
    UseAnchors({{20, 0, 20}, {-20, 0, 20}});
    crowd::Global::hasProdutores = true;
  }

  /// A citizen at p containing the chemicals of contains (genes 10–12, all stocked at 50) of
  /// kind kind (genes 13–15), fed and calm (energy 90, connectedness 90) unless a test says so.
  crowd::GajoCitizen* Person(const engine::Vector3& p, Bits contains, Bits kind) {
    crowd::GajoCitizen* c = Citizen(p);
    crowd::DNA::Genes& g = *c->blueprint->dna;
    for (int i = 0; i < 3; ++i) {
      g[static_cast<size_t>(10 + i)] = contains[static_cast<size_t>(i)];
      g[static_cast<size_t>(13 + i)] = kind[static_cast<size_t>(i)];
    }
    crowd::Metabolism& m = *c->metabolism;
    for (int i = 0; i < 3; ++i) m.chemicals[static_cast<size_t>(i)] = contains[static_cast<size_t>(i)] ? 50.0f : -1.0f;
    m.energy = 90;
    m.connectedness = 90;
    m.gajoFomeEnergyThereshold = 30;
    m.connectednessLevelForSuccessThreshold = 30;
    return c;
  }
  /// A one-state worker standing at p whose genes 10–12 are contains, with a stock of 100 each
  /// (after the frame in which it starts).
  crowd::GajoWorker* Producer(const engine::Vector3& p, Bits contains) {
    crowd::LoadCrowdController(crowd::kMercadeiroController);
    if (!factory_) factory_ = engine::GameObject::Create("Boot")->AddComponent<crowd::CitizenFactory>();
    crowd::ClassWorkerProducao def;
    def.count = 1;
    def.boneco = Figure("Worker");
    def.posicaoInicial = Anchor(p, "Base");
    def.animacaoInicial = engine::AnimationClip::Find("Digging");
    crowd::CitizenFactory::listaDefinicaoWorkers = {def};
    factory_->GenerateWorkingPopulation();
    crowd::GajoWorker* w = crowd::CitizenFactory::listaProdutores.back().get();
    Frames(1);  // its first frame writes its resource into its genes and fills its stock
    w->transform()->SetPosition(p);
    crowd::DNA::Genes& g = *w->dna();
    for (int i = 0; i < 3; ++i) g[static_cast<size_t>(10 + i)] = contains[static_cast<size_t>(i)];
    w->chemicals() = {100, 100, 100};
    return w;
  }
  /// The mind of a citizen.
  static crowd::BehaviorAI& Mind(const crowd::GajoCitizen& g) { return *g.behavior; }
  /// The interaction handler of a citizen.
  static crowd::InteractionHandler& Link(const crowd::GajoCitizen& g) { return *g.behavior->Interacao(); }
  /// What the citizen sees now: the scan, then the sensors.
  static void Look(const crowd::GajoCitizen& g) {
    Mind(g).scanNeighbourhood();
    Mind(g).accessesSituation();
  }

  engine::Ref<crowd::CitizenFactory> factory_;
};

}  // namespace sirens::testing
