#pragma once
// What workers and merchants share as producers: the resource they hand out, written into genes
// 10–12 of an otherwise empty genome (most significant bit first; h writes nothing), a stock of
// three resources filled once on the first frame, and the short interaction with a client who
// eats from them.
#include "crowd/minds/BehaviorAI.h"
#include "crowd/minds/DNA.h"
#include "crowd/minds/InteractionHandler.h"
#include "crowd/population/GajoCitizen.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <array>
#include <memory>

namespace crowd {

/// The producer side of a component derived from Base, producing resources of kind Kind.
template <typename Base, typename Kind>
class Producer : public Base {
 public:
  /// Value of "Num_Mercadeiro" after an interaction.
  int idleAction = 0;
  /// The resource produced.
  Kind typeOfResourceProduced = Kind::a;
  /// The producer's controller.
  engine::Ref<engine::Animator> animator;
  /// Genome component.
  engine::Ref<DNA> _dna;
  /// Resource stock.
  std::array<float, 3> _chemicals{0, 0, 0};
  /// Pose recorded when the producer was set up.
  engine::Quaternion originalRotation{1, 0, 0, 0};
  /// Position recorded when the producer was set up.
  engine::Vector3 originalPosition{0, 0, 0};
  /// The citizen being served, or none.
  engine::Ref<GajoCitizen> _client;

  /// The genome's genes (null without a genome).
  std::shared_ptr<DNA::Genes> dna() const { return _dna ? _dna->dna : nullptr; }
  /// Replaces the genome's genes.
  void dna(std::shared_ptr<DNA::Genes> genes) {
    if (_dna) _dna->dna = std::move(genes);
  }
  /// The stock.
  std::array<float, 3>& chemicals() { return _chemicals; }

  /// Writes the resource into genes 10–12 and fills the stock.
  void Start() override {
    writeResourceGenes();
    this->StartCoroutine(beginFountainOfResources(), "beginFountainOfResources");
  }

  /// Adds 100 to each stock once, then waits 100 s.
  engine::Routine beginFountainOfResources() {
    for (float& c : _chemicals) c += 100;
    co_await engine::WaitForSeconds(100);
  }

  /// Turns to the client and plays a short interaction.
  void startInteraction(GajoCitizen* gajo) {
    _client = gajo;
    face();
    this->StartCoroutine(interactionAnimation(), "interactionAnimation");
    face();
  }
  /// The default pose and "Num_Mercadeiro" 0 for a second, then the end of the interaction.
  engine::Routine interactionAnimation() {
    if (engine::Animator* a = animator.get()) {
      a->Rebind();
      a->SetInteger("Num_Mercadeiro", 0);
    }
    co_await engine::WaitForSeconds(1);
    endInteraction();
  }
  /// Back to the idle action and the recorded pose; the client is free again.
  void endInteraction() {
    if (engine::Animator* a = animator.get()) a->SetInteger("Num_Mercadeiro", idleAction);
    this->transform()->SetPositionAndRotation(originalPosition, originalRotation);
    if (GajoCitizen* client = _client.get())
      if (BehaviorAI* mind = client->behavior.get())
        if (InteractionHandler* handler = mind->Interacao()) handler->isInteracting = false;
    _client.Reset();
  }

 protected:
  Producer() = default;
  Producer(const Producer& other) : Base(other) {}

  /// Records the pose and adds an all-zero genome.
  void setUpProducer() {
    originalRotation = this->transform()->rotation();
    originalPosition = this->transform()->position();
    _dna = this->gameObject()->template AddComponent<DNA>();
    _dna->dna->fill(0);
  }

 private:
  void writeResourceGenes() {
    const int kind = static_cast<int>(typeOfResourceProduced);
    if (!_dna || kind == static_cast<int>(Kind::h)) return;
    DNA::Genes& genes = *_dna->dna;
    genes[10] = (kind >> 2) & 1;
    genes[11] = (kind >> 1) & 1;
    genes[12] = kind & 1;
  }
  void face() {
    const GajoCitizen* client = _client.get();
    if (!client) return;
    engine::Transform* t = this->transform();
    const engine::Vector3 to = client->transform()->position() - t->position();
    if (to.x != 0 || to.z != 0) t->SetRotation(engine::Quat::LookRotation({to.x, 0, to.z}));
  }
};

}  // namespace crowd
