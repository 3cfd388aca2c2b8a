/*
 * Takes the coin whose trigger was entered: the reward is stored first, then the coin is hidden
 * and the optional sound and sparkle follow.
 */
#include "game/Coin_pick.h"

#include "game/ContactTag.h"
#include "game/OptionalObject.h"
#include "progress/PreferenceKeys.h"

void Coin_pick::OnTriggerEnter(engine::Collider* other) {
  // The tag may sit on the collider's rigid body, so the object returned is hidden, not
  // necessarily other's own.
  engine::GameObject* coin = ContactTag::Tagged(other, "Coin");
  if (!coin) return;
  PreferenceKeys::gamecoins.Set(PreferenceKeys::gamecoins.Get() + kCoinValue);
  coin->SetActive(false);
  OptionalObject::SetActive(coinsound, true);
  const engine::Transform* at = coin->transform();
  if (coin_particle)
    engine::Object::Instantiate(coin_particle.get(), at->position() + engine::Vector3{0, kSparkleHeight, 0}, at->rotation());
  Invoke("coinoff", kSoundSeconds, &Coin_pick::coinoff);
}

void Coin_pick::coinoff() { OptionalObject::SetActive(coinsound, false); }
