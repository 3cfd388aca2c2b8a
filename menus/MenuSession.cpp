/*
 * Puts the static fields of three menu classes back to empty or false; Ensure must have run for
 * the engine to call Reset.
 */
#include "menus/MenuSession.h"

#include "menus/Tarro_CrossPromotion.h"
#include "menus/Tarro_LevelSelection.h"
#include "menus/Tarro_LevelSelection_Amb.h"
#include "platform/engine/Engine.h"

void MenuSession::Ensure() { engine::Engine::Instance().EnsureSystem<MenuSession>(); }

void MenuSession::Reset() {
  // Drops only the slot's share; a living screen keeps its choice_.
  Tarro_LevelSelection::Instance.reset();
  Tarro_LevelSelection::isFreeMode = false;
  Tarro_LevelSelection_Amb::Instance.reset();
  Tarro_LevelSelection_Amb::isFreeMode = false;
  Tarro_CrossPromotion::Initialized = false;
  Tarro_CrossPromotion::PromoGames.clear();
}
