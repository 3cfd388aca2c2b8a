#pragma once
// What the two level-selection screens share: a mode panel (career or free), three group panels
// of twenty level buttons locked or unlocked by the group's progress key, and the loading wait
// before the next scene. Tarro_LevelSelection and Tarro_LevelSelection_Amb differ only in what
// their family gives here: the class-wide slots level play reads, the progress keys, and when
// the lock state is applied.
#include "common/Scenes.h"
#include "menus/LevelSelectionChoice.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "progress/PreferenceKey.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

/// One vehicle family's level-selection screen.
class LevelSelectionScreen : public engine::MonoBehaviour {
 public:
  /// Levels in a group, and groups in a career.
  static constexpr int kGroupSize = 20, kGroups = 3;
  /// Seconds between a choice and the next scene.
  static constexpr float kLoadingWait = 4;
  /// The mode names of the three groups, in group order.
  static constexpr std::array<const char*, kGroups> kModeNames = {"stuntmode", "parkingmode", "racemode"};

  /// Where the back button leads.
  Scenes PreviousScene = Scenes::MainMenu;
  /// Where a level or free mode leads.
  Scenes NextScene = Scenes::PlayerSelection;
  /// True: buttons unlock with career progress; false: the first PlayableLevels of every group are playable.
  bool Locked = true;
  /// How many buttons of each group are playable when Locked is false.
  int PlayableLevels;
  /// The group panels holding the level buttons ("stuntmode", "parkingmode", "racemode").
  engine::Ref<engine::GameObject> LevelsPanel, LevelsPanel2, LevelsPanel3;
  /// Click sound of the level buttons.
  engine::Ref<engine::AudioSource> ButtonClick;
  /// Each group's level buttons in level order, gathered on the first frame.
  std::vector<engine::Ref<engine::Button>> LevelButtons, LevelButtons2, LevelButtons3;
  /// The career / free choice.
  engine::Ref<engine::GameObject> ModePanel;
  /// The loading overlay.
  engine::Ref<engine::GameObject> loadingScreen;

  /// Becomes the family's live screen, with a fresh choice that level play reads.
  void Awake() override;
  /// Banner advert, free mode off, the buttons gathered and wired, the popup count, and (fire
  /// truck) the lock state.
  void Start() override;
  /// The back key closes an open popup, else goes to the previous scene at once.
  void Update() override;

  /// The chosen group's mode name; empty until a group is chosen on this screen.
  const std::string& modename() const { return choice_->modename; }

  /// Career: the play advert (once a level has been entered), free mode off, the mode panel closed.
  void CareerMode();
  /// Free mode: the flag on, level 0, then the next scene after the loading wait.
  void FreeMode();
  /// Back to the previous scene after the loading wait.
  void BackBtn();
  /// Back to the mode panel; the group panels close.
  void BackMoodBtn();
  /// Chooses the group (0 "stuntmode", 1 "parkingmode", 2 "racemode"; other values keep the name);
  /// the ambulance screen then applies the lock state.
  void setmodename(int index);
  /// Stores the level's zero-based position inside its group in "crntlevel".
  void currentlevelselect(int index);
  /// Plays level (1-based): it goes into the game state and the next scene opens after the loading wait.
  void PlayLevel(int level);

  /// Gathers and wires the first group's buttons (likewise CacheButtons2, CacheButtons3).
  void CacheButtons();
  void CacheButtons2();
  void CacheButtons3();
  /// Applies the first group's lock state from its progress key (likewise LevelsInit2, LevelsInit3).
  void LevelsInit();
  void LevelsInit2();
  void LevelsInit3();

 protected:
  /// What a family gives the shared screen.
  struct Family {
    /// The family's class-wide Instance slot.
    std::shared_ptr<LevelSelectionChoice>* instance;
    /// The family's class-wide free-mode flag.
    bool* isFreeMode;
    /// The progress keys of the three groups.
    std::array<PreferenceKey, kGroups> keys;
    /// Apply the lock state on the first frame (true), or only when a group is chosen (false).
    bool locksAtStart;
  };

  LevelSelectionScreen(const Family& family, int playableLevels);
  LevelSelectionScreen(const LevelSelectionScreen& other) = default;

  /// The copy of group g's progress key, as LevelsInit last read it.
  int completed(int group) const { return completed_[group]; }

 private:
  engine::Routine LevelStart(int index);
  void CacheGroup(int group);
  void InitGroup(int group);
  std::vector<engine::Ref<engine::Button>>& Buttons(int group);
  engine::Ref<engine::GameObject>& Panel(int group);

  Family family_;
  std::shared_ptr<LevelSelectionChoice> choice_ = std::make_shared<LevelSelectionChoice>();
  std::array<int, kGroups> completed_{};
};
