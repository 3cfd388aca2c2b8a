/*
 * Passes idleAction to the animator if there is one; the producer set-up runs regardless.
 */
#include "crowd/population/Mercadeiro.h"

#include "platform/engine/GameObject.h"

namespace crowd {

void Mercadeiro::Awake() {
  animator = GetComponent<engine::Animator>();
  if (engine::Animator* a = animator.get()) a->SetInteger("Num_Mercadeiro", idleAction);
  setUpProducer();
}

}  // namespace crowd
