#pragma once
// A cross-promotion banner: it shows its first two promotional panels in turn, 2 s each, for as
// long as its object is active, and a tap opens the promoted game's store page.
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <string>
#include <vector>

/// The alternating promotion banner.
class Cp_Script : public engine::MonoBehaviour {
 public:
  /// Seconds each panel shows.
  static constexpr float kShowTime = 2;

  /// The promotional panels; only the first two are shown.
  std::vector<engine::Ref<engine::GameObject>> cp;
  /// The store pages of the two promoted games, in panel order.
  std::vector<std::string> links;
  /// Index of the panel on show.
  int j = 0;

  /// Starts the alternation.
  void Start() override;

  /// Opens the store page of promoted game i (0 or 1; other values do nothing).
  void Openlink(int i);

 private:
  engine::Routine ChangeCp();
};
