#pragma once
// A worker, the population's producer: it produces at its base for a while and, when its
// profession has two states, walks to its delivery place, trades there for a while and walks
// back. Hungry citizens eat from its stock.
#include "crowd/population/Gajo.h"
#include "crowd/population/Producer.h"
#include "crowd/population/Profession.h"
#include "crowd/population/ResourceKinds.h"
#include "platform/animation/AnimationClip.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <memory>

namespace crowd {

/// A worker.
class GajoWorker : public Producer<Gajo, TipoResources> {
 public:
  /// Where the worker is in its cycle.
  enum class estado { BASE = 0, PRODUCAO = 1, ENTREGA = 2, TRANSACIONA = 3 };
  /// The resource produced.
  using TipoResources = crowd::TipoResources;

  /// False until init has finished.
  bool isReady = false;
  /// Where the worker is in its cycle.
  estado state = estado::BASE;
  /// Layer index (not read).
  int indexLayer1 = 0;
  /// One_State or Two_States.
  Profession::ProfessionType type = Profession::ProfessionType::One_State;
  /// The base.
  engine::Ref<engine::Transform> basePositionTr;
  /// Radius of the spot drawn round the base when returning.
  float freedomBasePosition = 0;
  /// Clip played while producing.
  std::shared_ptr<const engine::AnimationClip> animationProduction;
  /// The delivery place (two-state workers).
  engine::Ref<engine::Transform> entregaPositionTr;
  /// Radius of the spot drawn round the delivery place.
  float freedomEntregaPosition = 0;
  /// Clip played while trading.
  std::shared_ptr<const engine::AnimationClip> animationTransaction;
  /// Whether the worker walks (a two-state worker with a delivery place).
  bool isWalkingAgent = true;
  /// Animation class: names the production state ("1") and its override slot ("state1").
  int classe_animacao = 0;
  /// Seconds of production.
  float timeCycleProduction = 5;
  /// Seconds of trading.
  float timeCycleTransaction = 5;

  /// Body, first walk to the base, the workers' controller with this worker's clips, the cycle's
  /// start, pose and genome; called by the factory once the fields are filled.
  void init();
  /// Production near the base, trading near the delivery place.
  void Update() override;
  /// Produces for timeCycleProduction, then goes to deliver (two states) or starts again.
  engine::Routine cycleProduction();
  /// Trades for timeCycleTransaction, then walks back to the base.
  engine::Routine cycleTransaction();

 private:
  bool delivers() const;
  void walkTo(const engine::Vector3& place, float freedom);
};

}  // namespace crowd
