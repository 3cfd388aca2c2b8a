#include "crowd/minds/InteractionAnimations.h"

#include "crowd/population/GajoCitizen.h"
#include "platform/animation/Animator.h"

namespace crowd {

namespace {
// One outcome: a bool parameter with its value, then "ataca" or "mate" set true, or the
// integer "action" (0 for none).
struct Look {
  const char* flag;
  bool flagValue;
  const char* party;
  int action;
};

// By MyState value.
constexpr Look kLooks[] = {
    {"noInitiativeLose", true, "ataca", 0},  // ATACK_NOinitiative_LOSE
    {"noInitiativeWin", true, "ataca", 0},   // ATACK_NOinitiative_WIN
    {"initiativeLose", true, "ataca", 0},    // ATACK_YESinitiative_LOSE
    {"initiativeWin", true, "ataca", 0},     // ATACK_YESinitiative_WIN
    {"initiativeLose", false, "mate", 0},    // MATE_NOinitiative_LOSE
    {"noInitiativeWin", true, "mate", 0},    // MATE_NOinitiative_WIN
    {"initiativeLose", false, "mate", 0},    // MATE_YESinitiative_LOSE
    {"initiativeWin", true, "mate", 0},      // MATE_YESinitiative_WIN
    {nullptr, false, nullptr, 1},            // REPOUSO
    {nullptr, false, "mate", 2},             // CONHECIDO
    {nullptr, false, "mate", 3},             // DESCONHECIDO
    {nullptr, false, "mate", 4},             // ATTEMPTMATE
    {nullptr, false, "ataca", 5},            // PREYCONHECIDA
    {nullptr, false, "ataca", 6},            // PREYDESCONHECIDA
    {nullptr, false, "ataca", 7},            // ATACA
    {nullptr, false, nullptr, 8},            // ATACAPRODUTOR
};
}  // namespace

InteractionAnimations::InteractionAnimations(GajoCitizen* owner) : _owner(owner) {}

void InteractionAnimations::anima() {
  const GajoCitizen* owner = _owner.get();
  engine::Animator* anim = owner ? owner->anim.get() : nullptr;
  if (!anim) return;
  const Look& look = kLooks[static_cast<int>(interactionState)];
  if (look.action > 0) anim->SetInteger("action", look.action);
  if (look.flag) anim->SetBool(look.flag, look.flagValue);
  if (look.party) anim->SetBool(look.party, true);
}

}  // namespace crowd
