// The citizen: the parts it is made of and their order, its body's settings, and its life cycle
// through zombie and cemetery to rebirth with a genome mixed from the partners it remembers.
#include "tests/crowd/population/CrowdWorld.h"

#include "crowd/minds/BehaviorAI.h"
#include "crowd/minds/Dispatcher.h"
#include "crowd/minds/InteractionHandler.h"
#include "crowd/minds/Metabolism.h"
#include "crowd/population/CrowdControllers.h"
#include "crowd/population/Gait.h"
#include "crowd/population/GajosLayer.h"
#include "crowd/population/LookAt.h"
#include "platform/engine/Random.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/TextMesh.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using crowd::DNA;
using crowd::GajoCitizen;
using crowd::GajoState;
using engine::Vector3;

// Fixture for a citizen on a flat ground with two anchors. The tests make citizens through
// Citizen(), change their public state directly (energy, death radius, remembered partners) and
// then either run frames, so that the life cycle reacts by itself, or call the rebirth at once.
class CitizenLife : public sirens::testing::CrowdWorld {
 protected:
  // The base set-up comes first because it empties the population. The anchors have to be there
  // before a citizen is made, since its goal points are expected to be copies of them.
  void SetUp() override {
    CrowdWorld::SetUp();
    Scene();
    UseAnchors({{10, 0, 0}, {-10, 0, 0}});
  }
  // Remembers a partner whose genes are genes (or an all-zero genome).
  static void Remember(GajoCitizen& g, const DNA::Genes& genes) {
    // The genes are written through the pointer of a default-made relationship, so its constructor
    // must already have provided a gene array.
    crowd::IndividualRelatioship r;
    *r.dna = genes;
    g.behavior->Interacao()->Memoria.listOfInteractionPartners.push_back(r);
  }
};

TEST_F(CitizenLife, IsMadeOfItsPartsInOrder) {
  GajoCitizen* c = Citizen({0, 0, 0});
  std::vector<std::string> kinds;
  // typeid of the dereferenced part gives its dynamic type. Comparing the whole list checks the
  // order and also that no further part has been added.
  for (const auto& part : c->gameObject()->components()) kinds.push_back(typeid(*part).name());
  const std::vector<std::string> expected = {
      typeid(engine::Transform).name(),   typeid(engine::Animator).name(),  // the template's rig
      typeid(GajoCitizen).name(),         typeid(engine::NavMeshAgent).name(),
      typeid(engine::Rigidbody).name(),   typeid(engine::CapsuleCollider).name(),
      typeid(crowd::WalkerAI).name(),     typeid(crowd::Navigation).name(),
      typeid(crowd::Gait).name(),         typeid(engine::TextMesh).name(),
      typeid(crowd::LookAt).name(),       typeid(crowd::DNA).name(),
      typeid(crowd::Metabolism).name(),   typeid(crowd::BehaviorAI).name(),
      typeid(crowd::Dispatcher).name()};
  EXPECT_EQ(kinds, expected);

  EXPECT_EQ(c->iEstado, GajoState::VIVO);
  EXPECT_EQ(c->gameObject()->layer, crowd::GajosLayer());
  EXPECT_EQ(c->walker->Owner(), c);
  EXPECT_EQ(Nav(*c).parent(), c->walker.get());
  EXPECT_EQ(c->walker->gait()->_parent.get(), c->walker.get());
  EXPECT_EQ(c->orientation->head.get(), c->transform()->Find("Head"));
  EXPECT_EQ(c->behavior->owner(), c);
  // The figure's animator has no controller of its own here; the citizen's set-up supplies the
  // shared locomotion controller.
  EXPECT_EQ(c->anim->runtimeAnimatorController(), crowd::LoadCrowdController(crowd::kLocomotionController));
  EXPECT_TRUE(c->anim->applyRootMotion);
  EXPECT_EQ(c->walker->goalPoints, (std::vector<Vector3>{{10, 0, 0}, {-10, 0, 0}}));
  EXPECT_EQ(c->GetComponent<engine::TextMesh>()->anchor, engine::TextAnchor::UpperCenter);
  EXPECT_EQ(c->GetComponent<engine::TextMesh>()->characterSize, 0.5f);

  const auto* body = c->GetComponent<engine::Rigidbody>();
  EXPECT_TRUE(body->isKinematic());
  EXPECT_EQ(body->mass(), 1.0f);
  EXPECT_EQ(body->drag(), 0.0f);
  EXPECT_EQ(body->angularDrag(), 0.05f);
  EXPECT_TRUE(body->useGravity());
  EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode::ContinuousDynamic);
  EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::FreezeRotationY);
  const auto* capsule = c->GetComponent<engine::CapsuleCollider>();
  EXPECT_EQ(capsule->center(), Vector3(0, 1, 0));
  EXPECT_EQ(capsule->radius(), 0.5f);
  EXPECT_EQ(capsule->height(), 2.0f);
  EXPECT_TRUE(capsule->isTrigger()) << "a walking pedestrian's capsule stops no vehicle";

  Frames(1);  // the gaze's first frame leaves only the body's height frozen
  EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::FreezePositionY);
}

TEST_F(CitizenLife, ATemplateWithoutRigOrHeadGetsAControllerAndAHeadlessGaze) {
  // Set before Citizen(), which makes its "Adult" figure only while figure_ is empty. The bare
  // figure has neither animator nor "Head", so the animator found below comes from the citizen's
  // own set-up, and the gaze is left with an empty head reference.
  figure_ = Figure("Bare", true);
  GajoCitizen* c = Citizen({0, 0, 0});
  EXPECT_NE(c->GetComponent<engine::Animator>(), nullptr);
  EXPECT_EQ(c->walker->Animacao(), c->anim.get());
  EXPECT_FALSE(c->orientation->head);
}

TEST_F(CitizenLife, RunsOutOfEnergyTurnsZombieAndIsRebornNearItsCemetery) {
  GajoCitizen* c = Citizen({0, 0, 0});
  // A frame passes before the test writes its own values, so that nothing the parts set in their
  // first frame can replace them.
  Frames(1);
  crowd::Psychology& psy = *c->behavior->psy;
  // Three different numbers, so that a mood or emotion equal to the personality afterwards shows a
  // copy component by component. State 6 below likewise differs from the 1 expected after death.
  psy.personality = {0.2f, 0.4f, 0.6f};
  c->behavior->myMarkov->currentState = 6;
  // Energy below zero is what turns the citizen into a zombie, on the next frame.
  c->metabolism->energy = -1;
  c->deathRadius = 0.5f;  // the cemetery is farther than that: the zombie has to walk
  Frames(1);

  ASSERT_EQ(c->iEstado, GajoState::ZOMBIE);
  EXPECT_EQ(psy.mood, psy.personality);
  EXPECT_EQ(psy.emotion, psy.personality);
  EXPECT_EQ(c->behavior->myMarkov->currentState, 1);
  EXPECT_EQ(c->behavior->snapshot.action, "Move");
  EXPECT_EQ(c->behavior->snapshot.actionPerformed, 1);
  EXPECT_FALSE(c->metabolism->enabled());
  EXPECT_TRUE(c->walker->goalPoints.empty());
  EXPECT_EQ(c->walker->preferedPosition, c->walker->cemiterio);
  // The preferred position is the cemetery exactly, but the walking target is compared with a
  // tolerance of 0.2.
  EXPECT_LT(engine::Vec3::Distance(c->walker->target(), c->walker->cemiterio), 0.2f);
  EXPECT_TRUE(Nav(*c).moving());
  Frames(30);
  EXPECT_EQ(c->iEstado, GajoState::ZOMBIE) << "still on its way";

  c->deathRadius = 250;  // as made: a cemetery this near means rebirth on the next frame
  // Rebirth reuses the same object: the id and the place in the list must survive it, while
  // metabolism and goal points, switched off and emptied at death, come back.
  const int id = c->id;
  Frames(1);
  EXPECT_EQ(c->iEstado, GajoState::VIVO);
  EXPECT_EQ(c->id, id);
  EXPECT_TRUE(c->metabolism->enabled());
  EXPECT_EQ(c->walker->goalPoints.size(), 2u) << "one copy of each anchor again";
  // The index is 0 because this is the only citizen made since the set-up emptied the list.
  EXPECT_EQ(crowd::CitizenFactory::getIndexGajo(c->id), 0) << "its place in the list is kept";
}

// Each gene of the reborn takes the majority of its own gene and the remembered genomes.
TEST_F(CitizenLife, IsRebornWithTheMajorityOfItsOwnAndItsPartnersGenes) {
  struct Case {
    const char* what;
    std::vector<int> partners;  // gene 0 of each remembered partner (2: an all-zero genome)
    int own, expected;          // -1: a coin toss
  };
  // Own gene and partners have one vote each. Own 1 against {0, 0} loses 1 to 2; with {1, 0} it
  // wins 2 to 1; with {1, 0, 0} it stands 2 to 2. In the last case only the partner with 1 counts,
  // leaving 1 to 1 and a toss; if the two all-zero genomes voted, 0 would win 3 to 1.
  const Case cases[] = {
      {"no partner: unchanged", {}, 1, 1},
      {"outvoted", {0, 0}, 1, 0},
      {"carried", {1, 0}, 1, 1},
      {"one against one: a coin toss", {0}, 1, -1},
      {"three partners 1, 0, 0 and own 1: a coin toss", {1, 0, 0}, 1, -1},
      {"all-zero genomes are not counted", {1, 2, 2}, 0, -1},
  };
  for (const Case& k : cases) {
    // A new citizen for each case, so partners remembered in one case do not vote in the next.
    GajoCitizen* c = Citizen({0, 0, 0});
    // A reference into the citizen's own array: the check after the rebirth reads through it, so
    // it relies on the genes being rewritten in place.
    DNA::Genes& genes = *c->blueprint->dna;
    genes.fill(0);
    genes[0] = k.own;
    const DNA::Genes before = genes;
    for (int p : k.partners) {
      DNA::Genes g{};
      // Remembered before the mark in gene 7 is set, which would make the genome count as known.
      if (p == 2) {
        Remember(*c, g);
        continue;
      }
      g[0] = p;
      g[7] = 1;  // marks the genome as known
      Remember(*c, g);
    }
    int expected = k.expected;
    if (expected < 0) {
      // The tie of gene 0 draws first; gene 5 and gene 7 are decided by votes.
      const uint32_t seed = engine::Random::NextUInt();
      // The toss is predicted by drawing from a known seed, then the generator is rewound to that
      // seed so the rebirth draws the same number. A value above 0.5 gives 1, otherwise 0.
      engine::Random::InitState(seed);
      expected = engine::Random::value() > 0.5f ? 1 : 0;
      engine::Random::InitState(seed);
    }
    // Called directly instead of through an energy loss: no frame runs in between that could draw
    // random numbers and shift the predicted toss.
    c->die_e_renasce();
    EXPECT_EQ(genes[0], expected) << k.what;
    if (k.partners.empty()) {
      EXPECT_EQ(genes, before) << k.what;
    }
    EXPECT_EQ(c->iEstado, GajoState::VIVO) << k.what;
  }
}

TEST_F(CitizenLife, AZombieLeavesItsLinkFirst) {
  GajoCitizen* a = Citizen({0, 0, 0});
  GajoCitizen* b = Citizen({1, 0, 0});
  crowd::InteractionHandler& ha = *a->behavior->Interacao();
  crowd::InteractionHandler& hb = *b->behavior->Interacao();
  // The link is built by hand and from both sides, as each handler keeps its own partner, state
  // and flag.
  ha.interactingPartner(b);
  hb.interactingPartner(a);
  ha.interactionState = hb.interactionState = crowd::InteractionHandler::InteractionState::IN_LINK;
  ha.isInteracting = hb.isInteracting = true;
  a->metabolism->energy = -1;
  Frames(1);
  EXPECT_EQ(a->iEstado, GajoState::ZOMBIE);
  EXPECT_EQ(ha.interactionState, crowd::InteractionHandler::InteractionState::NEPIA);
  // Only a has died, yet b must be released too; otherwise b would stay linked to a zombie.
  EXPECT_EQ(hb.interactionState, crowd::InteractionHandler::InteractionState::NEPIA);
  EXPECT_FALSE(ha.interactingPartner());
  EXPECT_FALSE(hb.isInteracting);
  Frames(1);
  // Unlike the earlier test, the death radius is left as made, so a single frame separates death
  // and rebirth.
  EXPECT_EQ(a->iEstado, GajoState::VIVO) << "reborn on the next frame: its cemetery is near";
}

}  // namespace
