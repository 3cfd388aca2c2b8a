/*
 * Passes each call straight on to the GameManager singleton and keeps no state of its own, so
 * several buttons or components can share these operations freely.
 */
#include "game/TarroDemo.h"

#include "common/GameManager.h"

void TarroDemo::TaskComplete() { GameManager::Instance().TaskComplete(); }
void TarroDemo::GameLoose(int index) { GameManager::Instance().GameLoose(index); }
void TarroDemo::PauseTimer() { GameManager::Instance().PauseTimer(); }
void TarroDemo::ResumeTimer() { GameManager::Instance().ResumeTimer(); }
void TarroDemo::SwitchPlayer(int index) { GameManager::Instance().SwitchPlayer(index, true); }
