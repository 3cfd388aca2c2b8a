/*
 * Keeps one controller alive across scenes, counts menu screens to decide when a popup opens, and
 * plays a timed loading bar. Awake settles which object is the controller before Start hides the
 * panels. The bar follows a timer and measures no real loading.
 */
#include "menus/PopupControl.h"

#include "menus/LoadingCalculation.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"

void PopupControl::Awake() {
  // A second controller destroys its whole object, so the first one keeps its count.
  if (instance && instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  instance = this;
  DontDestroyOnLoad(gameObject());
}

void PopupControl::Start() {
  if (instance.get() != this) return;  // a duplicate on its way out
  InitilizeUi();
}

void PopupControl::PopupShow() {
  const int c = popupCount;
  popupCount = c + 1;
  // From a count of 1, three calls raise it to 4 and the fourth gets past this line. The reset
  // comes before the empty check, so a round without panels also starts again at 1.
  if (c != 4) return;
  popupCount = 1;
  if (popupPanel.empty()) {
    engine::Debug::LogWarning("PopupControl: no popup panels to show");
    return;
  }
  const int pick = engine::Random::Range(0, static_cast<int>(popupPanel.size()));
  if (popupPanel[pick]) popupPanel[pick]->SetActive(true);
}

void PopupControl::ClosePopup() { DisablePopup(); }

void PopupControl::DisablePopup() {
  for (const auto& panel : popupPanel)
    if (panel) panel->SetActive(false);
}

void PopupControl::InitilizeUi() {
  DisablePopup();
  if (LoadingPanel) LoadingPanel->SetActive(false);
}

void PopupControl::ShowLoading() { StartCoroutine(ShowLoadingCo(), "ShowLoadingCo"); }

bool PopupControl::IsPopupOpen() const {
  for (const auto& panel : popupPanel)
    if (panel && panel->activeSelf()) return true;
  return false;
}

void PopupControl::ShowPercent(float value) {
  temp = LoadingCalculation::Percent(value);
  if (loadingText) loadingText->text = LoadingCalculation::Label(temp);
}

engine::Routine PopupControl::ShowLoadingCo() {
  engine::Debug::Log("TempZeeroCalled?");
  temp = 0;
  if (LoadingPanel) LoadingPanel->SetActive(true);
  if (loadingSlider) loadingSlider->gameObject()->SetActive(true);
  if (loadingText) loadingText->gameObject()->SetActive(true);
  co_await engine::NextFrame{};
  if (!loadingSlider) co_return;
  loadingSlider->SetValue(0);
  co_await engine::NextFrame{};
  // The slider is tested again after each wait because it may vanish meanwhile; about 90 steps of
  // 0.02 s take some 1.8 s.
  while (loadingSlider && loadingSlider->value() < 0.9f) {
    loadingSlider->SetValue(loadingSlider->value() + 0.01f);
    ShowPercent(loadingSlider->value());
    co_await engine::WaitForSeconds{0.02};
  }
  co_await engine::WaitForSeconds{2};
  if (loadingSlider) loadingSlider->SetValue(1);
  ShowPercent(1);
  co_await engine::WaitForSeconds{0.5};
  if (LoadingPanel) LoadingPanel->SetActive(false);
}
