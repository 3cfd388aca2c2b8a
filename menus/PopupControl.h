#pragma once
// The menus' popup controller: one for the whole run, kept across scene loads. Every fourth menu
// screen of a run opens one of its popup panels, chosen at random; it also runs a simulated
// loading bar.
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <vector>

/// The run's popup controller.
class PopupControl : public engine::MonoBehaviour {
 public:
  /// The live controller; menus test it for absence first.
  static inline engine::Ref<PopupControl> instance;

  /// The popup panels to pick from.
  std::vector<engine::Ref<engine::GameObject>> popupPanel;
  /// The loading overlay.
  engine::Ref<engine::GameObject> LoadingPanel;
  /// The loading bar, 0..1.
  engine::Ref<engine::Slider> loadingSlider;
  /// The loading percentage label.
  engine::Ref<engine::Text> loadingText;
  /// Calls of PopupShow, counted from 1.
  int popupCount = 1;
  /// The percentage last shown.
  float temp = 0;

  /// Becomes the run's controller and survives scene loads, or removes itself when there is one.
  void Awake() override;
  /// Hides the popups and the loading overlay.
  void Start() override;

  /// Counts a menu screen; the 4th, 8th, 12th … call opens a random popup panel.
  void PopupShow();
  /// Closes the popups (their close buttons).
  void ClosePopup();
  /// Hides every popup panel.
  void DisablePopup();
  /// Hides the popups and the loading overlay.
  void InitilizeUi();
  /// Runs the simulated loading bar: up to 90 % in steps of 1 every 0.02 s, a 2 s hold, 100 %, closed after 0.5 s.
  void ShowLoading();
  /// True while a popup panel is open (the back key closes it first).
  bool IsPopupOpen() const;

 private:
  engine::Routine ShowLoadingCo();
  void ShowPercent(float value);
};
