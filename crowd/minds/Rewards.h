#pragma once
// The appraisal of a behaviour tick: how well the tick served the citizen (motivation: the gain
// of its trade or courtship, or nearness to its objective) and how badly it needed it (urgency:
// how far its budgets have fallen below their thresholds), weighted into one reward.
#include "platform/engine/Ref.h"

#include <string>

namespace crowd {

class BehaviorAI;
class InteractionHandler;

/// The appraisal of one mind.
class Rewards {
 public:
  /// Motivation of the last appraisal, [0, 1].
  float _mot = 0;
  /// Urgency of the last appraisal, [0, 1].
  float _urg = 0;
  /// Dominance (never computed).
  float _dom = 0;
  /// Weight of motivation.
  float mWeight = 0.25f;
  /// Weight of urgency.
  float uWeight = 0.25f;
  /// Weight of dominance.
  float dWeight = 0.25f;
  /// Text for debugging.
  std::string debugString;
  /// The mind appraised.
  engine::Ref<BehaviorAI> _parent;
  /// Last appraisal.
  float rTotal = 0;

  /// The appraisal of parent.
  explicit Rewards(BehaviorAI* parent);

  /// The tick's reward: the bonus carried from the last tick (then cleared) plus the weighted
  /// urgency and motivation.
  float calculatesAppraisal();
  /// Carries v into the next tick when it is positive, or when the citizen walked or wandered
  /// (state 2 or 3) with a prey near, or moved or wandered (1 or 3) with a mate near; else 0.
  void determinesBonusReward(int lastActionPerformed, float valueReturned);
  /// By the kind of interaction: a trade's (1 − 1/gain) × 0.85, a cooperative courtship's 1, or
  /// 1 / the objective distance; in [0, 1]. An interacting citizen without a gain yet evaluates
  /// its trade or courtship first.
  float mot();
  /// 0.25 to the power of the budget over its threshold: energy for a trade, connectedness for a
  /// courtship, the sum of both otherwise; in [0, 1].
  float urg();
  /// Drops the parent.
  void die() { _parent.Reset(); }

 private:
  // The parent's interaction handler, read afresh: the mind owns it and may drop it.
  InteractionHandler* interaction() const;
};

}  // namespace crowd
