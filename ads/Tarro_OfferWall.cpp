/*
 * Hides the offer panel at the start and after a rewarded video, which it records in GameManager
 * for the session.
 */
#include "ads/Tarro_OfferWall.h"

#include "common/GameManager.h"

namespace {
constexpr double kOfferWait = 2.0;
}  // namespace

void Tarro_OfferWall::Start() {
  if (!OfferWall) return;
  OfferWall->SetActive(false);
  if (!GameManager::Instance().SessionAd) StartCoroutine(WaitForOffer(), "WaitForOffer");
}

engine::Routine Tarro_OfferWall::WaitForOffer() { co_await engine::WaitForSeconds{kOfferWait}; }

void Tarro_OfferWall::RewardedVideoCompleted() {
  // Set even without a panel, so a later Start skips the wait.
  GameManager::Instance().SessionAd = true;
  if (OfferWall) OfferWall->SetActive(false);
}
