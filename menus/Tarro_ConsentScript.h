#pragma once
// The first-run consent dialog: shown at every start until the player accepts it once; either
// answer then opens the splash scene.
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <string>

/// The consent dialog's behaviour; its dialog is the first child of its object.
class Tarro_ConsentScript : public engine::MonoBehaviour {
 public:
  /// The privacy policy's web address.
  std::string PrivacyPolicyLink;
  /// The terms and conditions' web address.
  std::string TermConditionsLink;
  /// Name of the scene opened after the dialog.
  std::string SplashScreen = "SplashScreen";
  /// The dialog (the first child of this object, taken on the first frame).
  engine::Ref<engine::GameObject> dialog;

  /// Shows the dialog, or goes straight on when the player has accepted it before ("IsFirsttime" not 0).
  void Start() override;
  /// The back key leaves the game while the dialog is open, the question unanswered for the next start.
  void Update() override;

  /// Accepts: stores "IsFirsttime" = 1, hides the dialog and opens the next scene.
  void Yes();
  /// Declines: hides the dialog and opens the next scene; the dialog comes again at the next start.
  void No();
  /// Opens the privacy policy in the browser.
  void openPrivacyPolicy();
  /// Opens the terms and conditions in the browser.
  void openTermPolicy();

 private:
  void Leave();
};
