// Audio sources: sounding while active, clocks on game time, the global pause, one-shots.
#include "tests/support/EngineFixture.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class AudioTest : public sirens::testing::EngineFixture {
 protected:
  // A scene with a looping music object that plays on wake and a silent 1 s effect source.
  void Build() {
    // The locals inside the builder hide the members of the same name, hence the this-> on each
    // assignment.
    LoadBuiltScene([this] {
      GameObject* music = GameObject::Create("Music");
      this->music = music->AddComponent<AudioSource>();
      this->music->clip = AudioClip::Create("Loop", 2.0f);
      this->music->loop = true;
      GameObject* fx = GameObject::Create("FX");
      this->fx = fx->AddComponent<AudioSource>();
      this->fx->clip = AudioClip::Create("Horn", 1.0f);
      this->fx->playOnAwake = false;
    });
    // One frame runs after loading, so music has already been playing for a frame when a test
    // begins.
    Frames(1);
  }
  AudioSource* music = nullptr;
  AudioSource* fx = nullptr;
};

TEST_F(AudioTest, ASourceThatPlaysOnWakeSoundsWhileItsObjectIsActive) {
  Build();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(fx->isPlaying());
  Seconds(0.5);
  music->gameObject()->SetActive(false);
  EXPECT_FALSE(music->isPlaying());
  music->gameObject()->SetActive(true);
  EXPECT_TRUE(music->isPlaying());
  // Half a second had been played before the object was switched off, so a clock that merely
  // resumed would show about 0.5 here.
  EXPECT_EQ(music->time(), 0.0f) << "activation starts the sound over";

  // Here the object stays active and only the component is disabled. Play must then refuse with a
  // warning.
  music->SetEnabled(false);
  log.Clear();
  music->Play();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_TRUE(log.Contains(LogType::Warning, "cannot play a disabled audio source"));
}

TEST_F(AudioTest, TheClipClockRunsOnGameTimeAndEndsOrLoops) {
  Build();
  fx->Play();
  Seconds(0.5);
  EXPECT_NEAR(fx->time(), 0.5f, 1e-3f);
  Time::SetTimeScale(0.0f);
  Frames(30);
  EXPECT_NEAR(fx->time(), 0.5f, 1e-3f) << "no game time, no progress";
  Time::SetTimeScale(1.0f);
  // Together with the 0.5 s from before the stop this makes 1.1 s, past the end of the 1 s clip.
  Seconds(0.6);
  EXPECT_FALSE(fx->isPlaying()) << "a 1 s clip has ended";
  EXPECT_TRUE(music->isPlaying()) << "the looping one goes round";
  // Music has also run during the frame in Build: 0.5 + 0.6 + 1/60 is about 1.117 s. The 30 frames
  // at time scale 0 add nothing.
  EXPECT_NEAR(music->time(), std::fmod(1.1f + 1.0f / 60, 2.0f), 0.02f);
}

TEST_F(AudioTest, TheGlobalPauseHoldsEverySourceWhereItIs) {
  Build();
  fx->Play();
  Seconds(0.25);
  AudioListener::SetPause(true);
  fx->PlayOneShot(AudioClip::Create("Beep", 0.1f));
  music->Play();  // started while paused: held at its start
  Seconds(2.0);
  // A source held by the pause still counts as playing; only its clock stands still.
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_NEAR(fx->time(), 0.25f, 1e-3f);
  EXPECT_EQ(fx->oneShotCount(), 1);
  EXPECT_EQ(music->time(), 0.0f);
  AudioListener::SetPause(false);
  Seconds(0.25);
  // 0.25 s before the pause and 0.25 s after it make 0.5; the 2 s between do not count. The 0.1 s
  // beep, held until now, has run out in the same stretch.
  EXPECT_NEAR(fx->time(), 0.5f, 1e-3f);
  EXPECT_EQ(fx->oneShotCount(), 0);
  EXPECT_NEAR(music->time(), 0.25f, 1e-3f);
}

TEST_F(AudioTest, AOneShotPlaysOnceOnTopWithoutTakingTheClipsPlace) {
  Build();
  auto bell = AudioClip::Create("Bell", 0.5f);
  fx->PlayOneShot(bell, 0.5f);
  fx->PlayOneShot(bell);
  // The Horn clip was never started, so isPlaying is true on account of the one-shots alone. They
  // last 0.5 s: still heard at 0.4 s, gone at 0.6 s.
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_EQ(fx->oneShotCount(), 2);
  EXPECT_EQ(fx->clip->name, "Horn");
  Seconds(0.4);
  EXPECT_TRUE(fx->isPlaying());
  Seconds(0.2);
  EXPECT_FALSE(fx->isPlaying());

  fx->PlayOneShot(bell);
  // Stop ends one-shots as well as the source's own clip.
  fx->Stop();
  EXPECT_FALSE(fx->isPlaying());
  log.Clear();
  fx->PlayOneShot(nullptr);
  EXPECT_TRUE(log.Contains(LogType::Warning, "PlayOneShot was given no clip"));
}

TEST_F(AudioTest, VolumePriorityAndMasterVolumeStayInRange) {
  Build();
  struct Case {
    float volume;
    int priority;
    float wantVolume;
    int wantPriority;
  };
  // Volume is clamped to 0 to 1 and priority to 0 to 256. The third case lies inside both ranges
  // and must pass through unchanged.
  for (const Case& c : {Case{1.5f, -3, 1.0f, 0}, Case{-0.2f, 300, 0.0f, 256}, Case{0.3f, 64, 0.3f, 64}}) {
    fx->SetVolume(c.volume);
    fx->SetPriority(c.priority);
    EXPECT_FLOAT_EQ(fx->volume(), c.wantVolume);
    EXPECT_EQ(fx->priority(), c.wantPriority);
  }
  AudioListener::SetVolume(2.0f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(AudioTest, AFreshEngineStartsWithAudioUnpaused) {
  AudioListener::SetPause(true);
  AudioListener::SetVolume(0.2f);
  // Pause and master volume are set on the listener class and not on an object of a scene, so a
  // restart has to put them back itself.
  Restart();
  EXPECT_FALSE(AudioListener::pause());
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

}  // namespace
