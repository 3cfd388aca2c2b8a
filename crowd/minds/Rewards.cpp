/*
 * Scores a behaviour tick from motivation and urgency, both chosen by the type of interaction in
 * the handler's memory. determinesBonusReward leaves a bonus in the mind's sucessoAccaoAnterior,
 * and calculatesAppraisal adds it once and clears it. Without a mind or a handler, motivation and
 * urgency are 0.
 */
#include "crowd/minds/Rewards.h"

#include "crowd/minds/Actions.h"
#include "crowd/minds/BehaviorAI.h"
#include "crowd/minds/InteractionHandler.h"
#include "crowd/minds/Metabolism.h"
#include "crowd/population/GajoCitizen.h"

#include <algorithm>
#include <cmath>

namespace crowd {

namespace {
using Type = MemoryOfRelationships::TypeRelationship;

// A trade's motivation is its value scaled by this.
constexpr float kTradeScale = 0.85f;
// Urgency shrinks by this factor for each threshold's worth of budget.
constexpr float kUrgencyBase = 0.25f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// kUrgencyBase^(budget / threshold), the budget taken as at least 0.
float Need(float budget, float threshold) { return std::pow(kUrgencyBase, std::max(budget, 0.0f) / threshold); }
}  // namespace

Rewards::Rewards(BehaviorAI* parent) : _parent(parent) {}

InteractionHandler* Rewards::interaction() const {
  const BehaviorAI* mind = _parent.get();
  return mind ? mind->Interacao() : nullptr;
}

float Rewards::calculatesAppraisal() {
  _mot = mot();
  _urg = urg();
  BehaviorAI* mind = _parent.get();
  // With the default weights of 0.25, full urgency and full motivation add 0.5 to the bonus.
  rTotal = (mind ? mind->sucessoAccaoAnterior : 0) + (_urg * uWeight + mWeight * _mot);
  if (mind) mind->sucessoAccaoAnterior = 0;
  return rTotal;
}

void Rewards::determinesBonusReward(int lastActionPerformed, float valueReturned) {
  BehaviorAI* mind = _parent.get();
  if (!mind) return;
  const int a = lastActionPerformed;
  // The nearness cases let a negative value through as a penalty: state 2 with a prey near and
  // −0.2 returned stores −0.2, while without nearness it stores 0.
  const bool earned = ((a == 2 || a == 3) && mind->bPertoPrey) || (mind->bPertoMate && (a == 1 || a == 3)) ||
                      valueReturned > 0;
  mind->sucessoAccaoAnterior = earned ? valueReturned : 0;
}

float Rewards::mot() {
  BehaviorAI* mind = _parent.get();
  InteractionHandler* handler = interaction();
  if (!mind || !handler) return 0;
  MemoryOfRelationships& memory = handler->Memoria;
  GajoCitizen* partner = handler->interactingPartner();
  // Only a gain of exactly 0 counts as not yet evaluated, so a gain already in memory is not
  // worked out again.
  const bool evaluate = memory.ganhoTradingOrSocializing == 0 && handler->isInteracting && partner;
  float m = 0;
  switch (memory.typeOfInteraction) {
    case Type::TRADE: {
      if (evaluate && mind->actions) mind->actions->negoceia(partner, false);
      // Read after the evaluation, which may have changed it. A gain of 2 gives (1 − 0.5) × 0.85 =
      // 0.425; 0 is kept out of the division.
      const float g = memory.ganhoTradingOrSocializing;
      m = g == 0 ? 0 : (1 - 1 / g) * kTradeScale;
      break;
    }
    case Type::SOCIAL: {
      if (evaluate && mind->actions) mind->actions->attemptMate(partner, false);
      const Metabolism* own = mind->owner() ? mind->owner()->metabolism.get() : nullptr;
      m = memory.isCooperativeInteractionC && own && own->connectedness > 0 ? 1 : 0;
      break;
    }
    case Type::VOID:
      // No objective distance left is as near as can be.
      m = mind->distanciaObjectivo == 0 ? 1 : 1 / mind->distanciaObjectivo;
      break;
  }
  // The clamp catches gains between 0 and 1, whose 1 − 1/g is negative, and distances between 0
  // and 1, whose inverse exceeds 1.
  return Clamp01(m);
}

float Rewards::urg() {
  const BehaviorAI* mind = _parent.get();
  const GajoCitizen* g = mind ? mind->owner() : nullptr;
  const Metabolism* m = g ? g->metabolism.get() : nullptr;
  const InteractionHandler* handler = interaction();
  if (!m || !handler) return 0;
  // An empty budget gives 1, half the threshold 0.5 and the full threshold 0.25.
  const float hunger = Need(m->energy, m->gajoFomeEnergyThereshold);
  const float heat = Need(m->connectedness, m->connectednessLevelForSuccessThreshold);
  float u = 0;
  switch (handler->Memoria.typeOfInteraction) {
    // Doubled, so urgency is already at its ceiling of 1 when energy is at half its threshold, and
    // 0.5 at the threshold.
    case Type::TRADE: u = 2 * hunger; break;
    case Type::SOCIAL: u = 2 * heat; break;
    case Type::VOID: u = heat + hunger; break;
  }
  return Clamp01(u);
}

}  // namespace crowd
