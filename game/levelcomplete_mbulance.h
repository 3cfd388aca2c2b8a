#pragma once
// The ambulance finale's props: the stretcher (with its path mover), its carriers and the doctor.
// The carriers stand still until they are set walking beside the stretcher.
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <vector>

/// The stretcher and the people round it.
class levelcomplete_mbulance : public engine::MonoBehaviour {
 public:
  /// The props of the level played.
  static inline engine::Ref<levelcomplete_mbulance> Instance;

  /// The carriers' animation controllers.
  std::vector<engine::Ref<engine::Animator>> playerstatureanim;
  /// The stretcher, with an automovetoremovefire.
  engine::Ref<engine::GameObject> staturemove;
  /// The doctor.
  engine::Ref<engine::GameObject> doctor;

  /// When created: publishes the props.
  void Awake() override;
  /// First frame: the carriers stand still.
  void Start() override;
  /// The stretcher sets off along its path.
  void playmovesanimator();
  /// The carriers walk.
  void playplayeranimater();
  /// The stretcher and the doctor are taken away.
  void removeobjectatlast();

 private:
  void Animate(bool on);
};
