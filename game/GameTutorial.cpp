/*
 * Steps through the instructions: a confirmation hides the current one, and a coroutine shows the
 * next or completes the objective.
 */
#include "game/GameTutorial.h"

#include "common/GameManager.h"
#include "game/OptionalObject.h"
#include "platform/engine/Time.h"

void GameTutorial::Start() {
  Show(0);
  nextMsg = true;
  x = 1;
}

void GameTutorial::Show(size_t index) {
  OptionalObject::SetActive(MsgPanel, true);
  if (index < Instruction.size()) OptionalObject::SetActive(Instruction[index], true);
}

void GameTutorial::ShowInstruction(int count) {
  if (!nextMsg || x != count) return;
  x = count + 1;
  engine::Time::SetTimeScale(1);
  OptionalObject::SetActive(MsgPanel, false);
  if (count >= 1 && count <= static_cast<int>(Instruction.size()))
    OptionalObject::SetActive(Instruction[static_cast<size_t>(count - 1)], false);
  // x already names the next instruction, so this flag is what refuses its button until it is
  // shown.
  nextMsg = false;
  StartCoroutine(NextMessage(count), "NextMessage");
}

engine::Routine GameTutorial::NextMessage(int count) {
  co_await engine::WaitForSeconds(kNextSeconds);
  // count is 1-based and Show 0-based: of three, confirming 1 shows index 1, the second;
  // confirming 3 completes.
  if (count == static_cast<int>(Instruction.size())) {
    GameManager::Instance().TaskComplete();
  } else {
    Show(static_cast<size_t>(count));
    nextMsg = true;
  }
}
