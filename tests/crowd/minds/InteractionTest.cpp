// Two citizens meeting: the link protocol's states on their clocks and its break when they move
// apart, the memory of partners, and a courtship carried through to a child with a recombined
// genome.
#include "tests/crowd/minds/MindWorld.h"

#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using crowd::GajoCitizen;
using State = crowd::InteractionHandler::InteractionState;
using Type = crowd::MemoryOfRelationships::TypeRelationship;

// Each test gets two new citizens standing 1.2 apart on the x axis, close enough to link. They are
// told apart by the third bit of their kind, 0 for p and 1 for q.
class Meeting : public sirens::testing::MindWorld {
 protected:
  void SetUp() override {
    MindWorld::SetUp();
    p = Person({0, 0, 0}, {1, 1, 1}, {0, 0, 0});
    q = Person({1.2f, 0, 0}, {1, 1, 1}, {0, 0, 1});
  }
  GajoCitizen *p = nullptr, *q = nullptr;
};

TEST_F(Meeting, ALinkIsWantedThenHeldForAFrameThenEndsForBoth) {
  // Set by hand to a value whose answer is easy to recognise: q has to end in 5, which is 6 minus
  // 1.
  Mind(*p).myMarkov->currentState = 6;
  const float pConnectedness = p->metabolism->connectedness;
  p->startInteraction(q, 1);

  // Only p called startInteraction, so this loop proves that one call sets up both sides. The
  // requested 1 s is raised to 2 on both minds.
  for (const GajoCitizen* g : {p, q}) {
    EXPECT_EQ(Link(*g).interactionState, State::WANTS_TO_GET_LINK);
    EXPECT_TRUE(Link(*g).isInteracting);
    EXPECT_EQ(Mind(*g).dispatcherSpeed, 2) << "a link pauses the clocks for at least 2 s";
    EXPECT_TRUE(g->anim->GetBool("interact"));
    EXPECT_EQ(Nav(*g).locomotionMode, crowd::Navigation::LocomotionMode::MODE_STOPPED);
    EXPECT_EQ(Link(*g).Memoria.numeroInteracoes, 1);
  }
  EXPECT_EQ(Link(*p).interactingPartner(), q);
  EXPECT_EQ(Link(*q).interactingPartner(), p);
  EXPECT_EQ(Mind(*q).myMarkov->currentState, 5) << "the partner answers from one state below";
  EXPECT_FLOAT_EQ(p->metabolism->connectedness, pConnectedness + 5);
  // At rest, their next ticks (in the frame the link ends) only send them wandering.
  Mind(*p).myMarkov->currentState = Mind(*q).myMarkov->currentState = 0;

  // The clocks: a second before the first step, the 2 s of the link wanted, a frame in the link.
  std::vector<std::pair<State, double>> seen{{State::WANTS_TO_GET_LINK, 0}};
  // Only changes of state are recorded, so a state lasting many frames gives one entry. The 4 s
  // limit turns a link that never ends into a failed size check instead of an endless loop.
  while (engine::Time::timeAsDouble() < 4 && seen.size() < 3) {
    Frames(1);
    if (Link(*p).interactionState != seen.back().first)
      seen.emplace_back(Link(*p).interactionState, engine::Time::timeAsDouble());
  }
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1].first, State::IN_LINK);
  // One second before the first step plus the 2 s of the wanted link gives 3. The tolerance of
  // 0.05 is three frames at 60 per second.
  EXPECT_NEAR(seen[1].second, 3, 0.05);
  EXPECT_EQ(seen[2].first, State::NEPIA);
  EXPECT_NEAR(seen[2].second - seen[1].second, 1.0 / 60, 1e-3);
  for (const GajoCitizen* g : {p, q}) {
    EXPECT_FALSE(Link(*g).isInteracting);
    EXPECT_EQ(Link(*g).interactionState, State::NEPIA);
    EXPECT_FALSE(g->anim->GetBool("interact"));
  }
}

TEST_F(Meeting, ALinkBreaksWhenThePartnersMoveApart) {
  // Ten seconds is above the minimum of 2, so it is kept as asked. It also outlasts the three
  // frames run here, which leaves distance as the reason for the break.
  p->startInteraction(q, 10);
  EXPECT_EQ(Mind(*p).dispatcherSpeed, 10);
  Frames(2);
  ASSERT_TRUE(Link(*p).isInteracting);
  // The gap grows from 1.2 to about 6. A single frame must notice it and release q as well as p.
  q->transform()->SetPosition({6, 0, 0});
  Frames(1);
  EXPECT_FALSE(Link(*p).isInteracting);
  EXPECT_FALSE(Link(*q).isInteracting);
  EXPECT_EQ(Link(*p).interactionState, State::NEPIA);
  EXPECT_EQ(Link(*q).interactionState, State::NEPIA);
  EXPECT_EQ(Link(*p).interactingPartner(), nullptr);
}

TEST_F(Meeting, LinksOfFourSecondsTwiceAddUpToAMeasureOfSixAndAStopSetsBothClocksBack) {
  p->startInteraction(q, 4);
  // Stopping from p's side has to reset q's clock too, and it frees the pair for the second link.
  Link(*p).stop();
  EXPECT_EQ(Mind(*p).dispatcherSpeed, crowd::Global::normalDispatcherInterval);
  EXPECT_EQ(Mind(*q).dispatcherSpeed, crowd::Global::normalDispatcherInterval);
  p->startInteraction(q, 4);
  // Two links of 4 s leave 6 here, where an arithmetic mean would be 4, so this field must not be
  // read as an average length.
  EXPECT_FLOAT_EQ(Link(*p).Memoria.duracaoMediaInteracoes, 4 + 2);
  EXPECT_EQ(Link(*p).Memoria.numeroInteracoes, 2);
}

TEST_F(Meeting, TheMemoryCountsPartnersAndKeepsTheGenomeOfACourtshipThatWentWell) {
  crowd::MemoryOfRelationships& memory = Link(*p).Memoria;
  memory.setInteractionPartner(q->id, 0, Type::VOID);
  EXPECT_EQ(memory.idInteractionPartner, -1) << "a VOID registration changes nothing";
  EXPECT_EQ(memory.totalInteractionsN, 0);

  // Repeated registrations of one id update a single entry instead of adding new ones.
  for (int i = 0; i < 3; ++i) memory.setInteractionPartner(q->id, 0, Type::SOCIAL);
  ASSERT_EQ(memory.listOfInteractionPartners.size(), 1u);
  const crowd::IndividualRelatioship& r = memory.listOfInteractionPartners[0];
  EXPECT_EQ(r.qtInteractions, 3);
  EXPECT_EQ(r.qtCooperations, 0);
  EXPECT_EQ(*r.dna, crowd::DNA::Genes{}) << "no genome without a courtship that went well";
  // This counter trails the entry by one: after three registrations it reads 2, the meetings
  // before the current one. The cooperative counter below trails likewise, 1 against 2.
  EXPECT_EQ(memory.totalInteracoesComEsteGajo, 2);
  EXPECT_EQ(memory.totalCooperativeInteractionsW, 0);

  memory.setInteractionPartner(q->id, 1, Type::TRADE);
  EXPECT_EQ(*memory.listOfInteractionPartners[0].dna, crowd::DNA::Genes{}) << "a trade keeps no genome";
  memory.setInteractionPartner(q->id, 1, Type::SOCIAL);
  // Pointers are compared here, unlike the contents above, so the memory must share q's genome and
  // not hold a copy.
  EXPECT_EQ(memory.listOfInteractionPartners[0].dna, q->blueprint->dna) << "the partner's very genome";
  EXPECT_EQ(memory.listOfInteractionPartners[0].qtCooperations, 2);
  EXPECT_EQ(memory.totalCooperativeActionComEsteGajo, 1);
  EXPECT_EQ(memory.totalCooperativeInteractionsW, 2);
  EXPECT_TRUE(memory.isCooperativeInteractionC);
  EXPECT_EQ(memory.totalInteractionsN, 5);
}

TEST_F(Meeting, ACourtshipEndsInAChildWithAGenomeMixedFromBothParents) {
  // p is in heat and courts q, which is receptive; they mate; then p's energy runs out.
  p->metabolism->connectedness = 10;
  q->metabolism->connectedness = 20;
  crowd::BehaviorAI& mind = Mind(*p);
  // Looking comes after the connectedness values are set, because the sensors checked below are
  // read from them.
  Look(*p);
  ASSERT_EQ(mind.closestMate.get(), q);
  ASSERT_TRUE(mind.bPertoMate && mind.bHeat && mind.bDesconhecido);
  mind.performAction(6);
  ASSERT_EQ(Link(*p).interactionState, State::WANTS_TO_GET_LINK);
  Seconds(5);  // the link runs its course on the clocks
  ASSERT_FALSE(Link(*q).isInteracting);

  // Time has passed and the two may have moved, so the sensors are refreshed before mating relies
  // on closestMate.
  Look(*p);
  ASSERT_EQ(mind.closestMate.get(), q);
  mind.performAction(7);
  const crowd::MemoryOfRelationships& memory = Link(*p).Memoria;
  ASSERT_EQ(memory.listOfInteractionPartners.size(), 1u);
  EXPECT_EQ(memory.listOfInteractionPartners[0].dna, q->blueprint->dna) << "the mating kept the mate's genome";
  EXPECT_EQ(memory.listOfInteractionPartners[0].qtCooperations, 1);

  // Both genomes are copied by value. Rebirth changes the genome behind p's blueprint, and a
  // reference would then show the child's genes in place of the parent's.
  const crowd::DNA::Genes own = *p->blueprint->dna, mates = *q->blueprint->dna;
  p->metabolism->energy = -1;
  Frames(1);
  EXPECT_EQ(p->iEstado, crowd::GajoState::ZOMBIE);
  Frames(1);  // its cemetery lies within reach: reborn at once
  ASSERT_EQ(p->iEstado, crowd::GajoState::VIVO);
  const crowd::DNA::Genes& child = *p->blueprint->dna;
  // Where the parents agree, the child must have that value whichever side the gene came from.
  // Where they differ either value is valid, so nothing is checked.
  for (size_t k = 0; k < child.size(); ++k) {
    if (own[k] == mates[k]) {
      EXPECT_EQ(child[k], own[k]) << "gene " << k << ", where both parents agree";
    }
  }
  EXPECT_TRUE(Link(*p).Memoria.listOfInteractionPartners.empty()) << "the child remembers no one";
  // Read after the rebirth, so that only ticks of the child's own clock can raise it.
  const int ticks = mind.time;
  Seconds(1.5);
  EXPECT_GT(mind.time, ticks) << "the child's mind runs on a fresh clock";
}

}  // namespace
