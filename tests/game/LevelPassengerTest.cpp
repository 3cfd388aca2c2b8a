// A level's passenger: run over, the level is lost 3 s later; a passenger who cannot reach the
// vehicle (its path blocked, or knocked off the walkable ground) loses the level with the
// passenger's reason instead of leaving it waiting for ever.
#include "common/GameManager.h"
#include "game/Passenger.h"
#include "game/PassengerDeath.h"
#include "game/PassengerWatch.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/game/GamePlayTest.h"

#include <gtest/gtest.h>

namespace {

using sirens::testing::GamePlayTest;

class LevelPassenger : public GamePlayTest {
 protected:
  // Ambulance level 22, whose patient waits on the way.
  Passenger& Patient() {
    Play({1, 22, 0, false});
    Frames(2);
    Passenger* patient = engine::Object::FindObjectOfType<Passenger>();
    EXPECT_NE(patient, nullptr);
    return *patient;
  }
};

TEST_F(LevelPassenger, APatientWhoCannotReachTheVehicleLosesTheLevelWithItsReason) {
  Passenger& patient = Patient();
  const Tarro_GameController& c = *Tarro_GameController::instance;
  patient.Walk();
  Frames(1);
  patient.GetComponent<PassengerWatch>()->onStuck.Invoke();
  EXPECT_EQ(GameManager::Instance().GameStatus, "Loose");
  Seconds(c.GameLooseDelay + 0.2);
  EXPECT_TRUE(Shown(c.Game_Elements.LevelFailed));
  EXPECT_EQ(c.Game_Elements.GameOverText->text, c.States[1].Reason);
}

TEST_F(LevelPassenger, APatientRunOverDiesAndTheLevelIsLostThreeSecondsLater) {
  Passenger& patient = Patient();
  engine::Collision hit;
  hit.gameObject = vehicle::VehicleController::current->gameObject();
  hit.collider = hit.gameObject->GetComponentInChildren<engine::Collider>();
  patient.GetComponent<PassengerDeath>()->OnCollisionEnter(hit);
  EXPECT_FALSE(patient.enabled());
  Seconds(PassengerDeath::kFailSeconds - 0.1);
  EXPECT_TRUE(GameManager::Instance().GameStatus.empty());
  Seconds(0.2);
  EXPECT_EQ(GameManager::Instance().GameStatus, "Loose");
}

}  // namespace
