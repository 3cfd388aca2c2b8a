#pragma once
// The consent panel of the start-up scene. Until consent has been dealt with it checks the
// connection: with internet it hides its question and, 3 s later, lets the ad manager open the
// main menu; without internet it asks the player yes or no. Yes stores the answer (so it is not
// asked again and the advertising SDK gets the consent) and opens the main menu; no stores the
// answer and quits.
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <string>

/// The consent panel.
class GDPR : public engine::MonoBehaviour {
 public:
  /// The yes/no question.
  engine::Ref<engine::Image> mainPanel;
  /// The question's buttons: yes, no, and the privacy policy.
  engine::Ref<engine::Button> yesButton, noButton, privacyPolicyButton;
  /// The privacy-policy page.
  std::string privacyPolicyUrl;

  /// True while a consent panel in the scene shows its question and waits for the player's answer.
  static bool IsAsking();

  /// Unless consent was dealt with, checks the connection.
  void Awake() override;
  /// Connects the question's buttons.
  void Start() override;

  /// Without internet shows the question; with it hides the question and calls Loadform in 3 s.
  void CheckConnection();
  /// Lets the ad manager open the main menu (LoadConsentForm).
  void Loadform();
  /// Yes: stores 1 in both answer keys, marks consent as dealt with, and opens the main menu.
  void onYesClick();
  /// No: stores 0 in both answer keys and quits.
  void onNoClick();
  /// Opens the privacy-policy page.
  void onPLClick();
};
