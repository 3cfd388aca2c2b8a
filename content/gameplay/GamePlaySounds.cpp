#include "content/gameplay/GamePlaySounds.h"

#include "common/GameManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"

namespace content {

using engine::GameObject;
using engine::Transform;

namespace {
// The music plays quietly under the engines and sirens (a boarding passenger turns it down
// further); the stings and the clock's warning stand out.
constexpr float kMusicVolume = 0.25f, kStingVolume = 0.8f, kWarningVolume = 0.6f;
// The calm loops the levels take in turn.
constexpr const char* kMusic[] = {"bg_calm_1", "bg_calm_2"};

// An object that sounds while it is active: its clip plays on wake.
GameObject* Sound(const char* name, Transform* parent, const char* clip, float volume, bool loop, bool active) {
  GameObject* go = GameObject::Create(name, parent);
  auto* source = go->AddComponent<engine::AudioSource>();
  source->clip = engine::AudioClip::Load(clip);
  source->loop = loop;
  source->SetVolume(volume);
  go->SetActive(active);
  return go;
}
}  // namespace

Transform* BuildGamePlaySounds(Tarro_GameController& c) {
  Transform* root = GameObject::Create("SFXController")->transform();
  const int level = GameManager::Instance().CurrentLevel;
  const char* music = kMusic[(level > 0 ? level - 1 : 0) % 2];
  c.SFX_Elements.BGMusicLoops.push_back(Sound("GamePlayBG-1", root, music, kMusicVolume, true, true));
  c.SFX_Elements.LevelCompleteSFX = Sound("LevelCompleteSFX", root, "win", kStingVolume, false, false);
  c.SFX_Elements.LevelFailedSFX = Sound("LevelFailedSFX", root, "lose", kStingVolume, false, false);
  // The last seconds on the clock tick once a second while the warning lasts.
  c.SFX_Elements.CountDown = Sound("CountDown", root, "clock_tick", kWarningVolume, true, false);
  if (c.dravoCam)
    c.dravoCam->AddComponent<engine::AudioListener>();
  else
    engine::Debug::LogWarning("Gameplay: the scene has no camera to hear the sounds from");
  return root;
}

}  // namespace content
