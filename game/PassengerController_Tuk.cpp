/*
 * Boards in two delayed steps, with no door between them. The offset Look gives the agent lasts
 * until LeavingSeat puts it back to 0.
 */
#include "game/PassengerController_Tuk.h"

void PassengerController_Tuk::Sit() {
  HeadForSeat();
  Invoke("Look", kLookDelay, &PassengerController_Tuk::Look);
}

void PassengerController_Tuk::Look() {
  if (PassengerNav) PassengerNav->SetBaseOffset(kSeatedOffset);
  Glide();
  TakeSeat();
  Invoke("StopScripts", kRestDelay, &PassengerController_Tuk::StopScripts);
}

void PassengerController_Tuk::LeavingSeat() {
  if (PassengerNav) PassengerNav->SetBaseOffset(0);
}
