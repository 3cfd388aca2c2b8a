#pragma once
// The step-by-step tutorial of a level. Its first frame shows the message panel with the first
// instruction. The confirm button of instruction n calls ShowInstruction(n): only the instruction
// shown counts (any other button does nothing); the game runs on, the panel goes, and 3 s later
// the next instruction shows — or, after the last one, the tutorial's objective is complete.
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <vector>

/// A level's tutorial.
class GameTutorial : public engine::MonoBehaviour {
 public:
  /// Seconds between a confirmation and the next instruction (or the objective).
  static constexpr float kNextSeconds = 3;

  /// The instruction panels, in order.
  std::vector<engine::Ref<engine::GameObject>> Instruction;
  /// The panel the instructions show on.
  engine::Ref<engine::GameObject> MsgPanel;
  /// An instruction is shown and waits for its confirmation.
  bool nextMsg = false;
  /// The number of the instruction shown (1 for the first).
  int x = 0;

  /// First frame: the first instruction.
  void Start() override;
  /// The confirm button of instruction count (1 for the first): goes on when it is the one shown.
  void ShowInstruction(int count);

 private:
  engine::Routine NextMessage(int count);
  void Show(size_t index);
};
