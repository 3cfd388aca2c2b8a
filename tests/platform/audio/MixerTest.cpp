// What the player hears: the mixer's output rendered into a buffer and measured — distance falloff
// and panning, the global pause and volume, voice priorities, pitch — and the synthesized clips of
// the content's sound bank; the SDL device fed through its disk driver.
#include "tests/support/EngineFixture.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundBank.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

using namespace engine;

namespace {

constexpr int kFrames = 4410;  // 0.1 s at the output rate

// A clip of one constant value: what the mixer makes of it is its gain, read off directly.
std::shared_ptr<const AudioClip> Level(float v) { return AudioClip::Create("Level", std::vector<float>(22050, v), 22050); }

// One second at 22050 Hz, half the output rate. A whole number of hertz ends on a full cycle, so
// the clip loops without a jump.
std::shared_ptr<const AudioClip> Sine(float hz) {
  std::vector<float> s(22050);
  for (size_t i = 0; i < s.size(); ++i) s[i] = std::sin(2 * Mathf::PI * hz * static_cast<float>(i) / 22050.0f);
  return AudioClip::Create("Sine", std::move(s), 22050);
}

// One mixed block of kFrames frames, interleaved: channel 0 (left) at the even positions, channel
// 1 (right) at the odd ones.
struct Stereo {
  std::vector<float> frames = std::vector<float>(kFrames * 2);
  // Root mean square of one channel. For a constant level this is the level itself; for a sine of
  // peak 1 it is about 0.707.
  float Rms(int channel) const {
    double sum = 0;
    for (int i = 0; i < kFrames; ++i) sum += frames[2 * i + channel] * frames[2 * i + channel];
    return static_cast<float>(std::sqrt(sum / kFrames));
  }
  // Counts sign changes on the left channel, with zero taken as positive. A sine changes sign
  // twice a cycle, so the count gives its pitch.
  int ZeroCrossings() const {
    int n = 0;
    for (int i = 1; i < kFrames; ++i) n += (frames[2 * i] >= 0) != (frames[2 * i - 2] >= 0) ? 1 : 0;
    return n;
  }
};

class MixerTest : public sirens::testing::EngineFixture {
 protected:
  void SetUp() override {
    // The base set-up has to come first, as the scene with the listener is loaded into the engine
    // it prepares.
    EngineFixture::SetUp();
    LoadBuiltScene([] {
      GameObject* ear = GameObject::Create("Ear");
      ear->AddComponent<AudioListener>();
    });
    Frames(1);
  }
  AudioSource* Source(std::shared_ptr<const AudioClip> clip, Vector3 at, float spatialBlend = 1.0f) {
    GameObject* go = GameObject::Create("Source");
    go->transform()->SetPosition(at);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = std::move(clip);
    // Looping keeps a source sounding however many blocks a test mixes. A test about a clip's end
    // has to switch it off.
    s->loop = true;
    s->spatialBlend = spatialBlend;
    s->Play();
    return s;
  }
  Stereo Mix() {
    Stereo out;
    // Mixing moves the playing sounds on by the 0.1 s rendered, whether or not engine frames run,
    // so two calls in a row hear successive parts of a clip.
    AudioSystem::Get().Mix(out.frames.data(), kFrames);
    return out;
  }
};

TEST_F(MixerTest, APositionedSoundFadesWithDistanceAndComesFromItsSide) {
  AudioSource* s = Source(Level(0.5f), {0, 0, 1});
  const Stereo near = Mix();
  EXPECT_NEAR(near.Rms(0), 0.5f, 1e-3f) << "ahead, within the near distance: full volume on both sides";
  EXPECT_NEAR(near.Rms(1), 0.5f, 1e-3f);

  // Gain falls as one over the distance: 0.5 / 10 = 0.05.
  s->transform()->SetPosition({0, 0, 10});
  EXPECT_NEAR(Mix().Rms(0), 0.05f, 1e-3f) << "ten times as far: a tenth";
  s->transform()->SetPosition({0, 0, 600});
  EXPECT_EQ(Mix().Rms(0), 0.0f) << "past the far distance: silent";

  s->transform()->SetPosition({20, 0, 0});
  const Stereo right = Mix();
  EXPECT_LT(right.Rms(0), 1e-6f);
  // A sound straight to the right puts all its power into one channel, so that channel gains a
  // factor of √2: 0.5 × 1.414 / 20 is about 0.035.
  EXPECT_NEAR(right.Rms(1), 0.5f * 1.414f / 20, 1e-3f);

  // The source is still 20 units to the right, but with no spatial blend neither distance nor
  // direction applies.
  s->spatialBlend = 0;  // music and HUD sounds are the same everywhere
  EXPECT_NEAR(Mix().Rms(0), 0.5f, 1e-3f);
}

TEST_F(MixerTest, ThePauseSilencesAndHoldsEverySoundAndTheMasterVolumeScalesThem) {
  AudioSource* s = Source(Sine(200), {0, 0, 0}, 0);
  s->loop = false;
  s->SetVolume(0.8f);
  const float full = Mix().Rms(0);
  // A sine's RMS is its peak over √2, here about 0.566. With the master volume at a half it drops
  // to about 0.283, which is why the loop further down asks for more than 0.2.
  EXPECT_NEAR(full, 0.8f / std::sqrt(2.0f), 0.01f);
  AudioListener::SetVolume(0.5f);
  EXPECT_NEAR(Mix().Rms(0), full * 0.5f, 0.01f);
  AudioListener::SetPause(true);
  EXPECT_EQ(Mix().Rms(0), 0.0f);
  Frames(120);
  AudioListener::SetPause(false);
  // 0.2 s of a 1 s clip were heard before the pause; the rest is still to come.
  for (int i = 0; i < 8; ++i) EXPECT_GT(Mix().Rms(0), 0.2f) << i;
  // Two blocks before the pause and eight after it make up the clip's 1 s. Neither the block mixed
  // during the pause nor the 120 frames used any of it.
  EXPECT_EQ(Mix().Rms(0), 0.0f) << "the clip has ended";
}

TEST_F(MixerTest, WithMoreSoundsThanVoicesTheHighestPriorityOnesAreHeard) {
  // Fills every voice with quiet sounds of default priority, so the two added next have to compete
  // for a place.
  for (int i = 0; i < AudioMixer::kVoices; ++i) Source(Level(0.01f), {0, 0, 0}, 0);
  Source(Level(0.2f), {0, 0, 0}, 0)->SetPriority(0);
  // 0 is the most important priority and 256 the least. This sound is the loudest of all and is
  // still dropped, so priority decides and not volume.
  Source(Level(0.3f), {0, 0, 0}, 0)->SetPriority(256);
  // The important sound and all but one of the 128s: 0.2 + 31 × 0.01.
  EXPECT_NEAR(Mix().Rms(0), 0.51f, 1e-3f);
}

TEST_F(MixerTest, PitchPlaysTheClipFasterAndHigherAndOneShotsSoundOnTop) {
  AudioSource* s = Source(Sine(100), {0, 0, 0}, 0);
  const int base = Mix().ZeroCrossings();
  EXPECT_NEAR(base, 20, 1);  // 100 Hz over 0.1 s
  s->pitch = 2;
  // Double pitch turns 100 Hz into 200 Hz: 20 cycles in 0.1 s, two crossings each.
  EXPECT_NEAR(Mix().ZeroCrossings(), 40, 1);

  // The sine is stopped first so that only the one-shot is measured: 0.25 × its own scale of 0.5 =
  // 0.125.
  s->Stop();
  s->PlayOneShot(Level(0.25f), 0.5f);
  EXPECT_NEAR(Mix().Rms(0), 0.125f, 1e-3f);
}

TEST(SoundBank, EveryShippedClipIsAudibleWithinRangeAndAsLongAsItsRecipe) {
  sirens::testing::TempDir data;
  EngineConfig config;
  config.dataDir = data.path();
  config.contentDir = SIRENS_TEST_CONTENT_DIR;
  // These tests have no fixture, so this one boots the engine itself, with a temporary data
  // directory and the shipped content.
  Engine::Instance().Boot(config);
  const auto& recipes = SoundBank::Recipes();
  ASSERT_GE(recipes.size(), 15u);
  for (const char* name : {"siren_fire", "siren_ambulance", "siren_tuk", "engine", "horn", "coin", "countdown_beep",
                           "countdown_go", "hit_alarm", "door_open", "door_close", "water_jet", "win", "lose",
                           "bg_calm_1", "bg_calm_2"}) {
    auto clip = AudioClip::Load(name);
    ASSERT_TRUE(clip) << name;
    double sum = 0;
    float peak = 0;
    for (float v : clip->samples) {
      sum += v * v;
      peak = std::max(peak, std::fabs(v));
    }
    const double rms = std::sqrt(sum / static_cast<double>(clip->samples.size()));
    // The lower limit on the RMS catches a silent clip, which the peak check alone would let
    // through.
    EXPECT_GT(rms, 0.02) << name;
    EXPECT_LE(peak, 1.0f) << name;
    EXPECT_EQ(clip->frequency, SoundBank::kRate) << name;
    EXPECT_GT(clip->length, 0.1f) << name;
    EXPECT_EQ(AudioClip::Load(name), clip) << "made once, then shared";
  }
  // A name without a recipe gives null.
  EXPECT_FALSE(AudioClip::Load("siren_police"));
}

TEST(SoundBank, ARecipeWithAFaultIsLeftOutWithItsEntryAndField) {
  LogCapture log;
  // Messages count clips from 0 in file order, so "clip 1" is the one named "bad". A faulty entry
  // is skipped without stopping the rest: five messages are expected, and only the first "ok" is
  // kept.
  const auto recipes = SoundBank::Parse(R"({"clips": [
      {"name": "ok", "length": 1, "parts": [{"wave": "sine", "hz": 440}]},
      {"name": "bad", "length": 1, "parts": [{"wave": "sine", "hz": -3}]},
      {"name": "ok", "length": 1, "parts": [{"wave": "noise"}]},
      {"name": "late", "length": 1, "parts": [{"wave": "sine", "start": 2}]},
      {"name": "odd", "length": 1, "parts": [{"wave": "cello"}]},
      {"name": "none", "length": 1, "parts": []}]})",
                                        "clips.json");
  ASSERT_EQ(recipes.size(), 1u);
  for (const char* message :
       {"clip 1: hz must be a number in (0, 20000], not -3", "clip 2: name \"ok\" is taken by an earlier clip",
        "clip 3: parts[0].start must lie before the clip's end at 1, not 2",
        "clip 4: wave must be one of \"sine\", \"square\", \"saw\", \"triangle\", \"noise\", not \"cello\"",
        "clip 5: parts needs at least one part"})
    EXPECT_TRUE(log.Contains(LogType::Error, Str("clips.json: ", message, "; the clip is skipped"))) << message;
  // When the top level is not an object there are no entries to skip singly, so the result is
  // empty with one error.
  EXPECT_TRUE(SoundBank::Parse("[1, 2]", "x.json").empty());
  EXPECT_TRUE(log.Contains(LogType::Error, "x.json: must be an object { ... }, not [1,2]; no clip is read"));
}

// SDL's disk driver stands in for a sound card: what the device was sent is written to a file.
TEST_F(MixerTest, ASessionWithADeviceSendsTheMixToIt) {
  const auto file = dataDir / "audio.raw";
  // SDL reads these variables when audio is opened, so they must be set before StartOutput. The
  // driver choice is removed right afterwards, so it does not carry over to later audio starts in
  // this process.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  AudioSystem& audio = AudioSystem::Get();
  audio.StartOutput(false);
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(audio.audible());
  EXPECT_TRUE(log.Contains("Audio: sound through the disk driver at 44100 Hz"));
  Source(Level(0.5f), {0, 0, 0}, 0);
  for (int i = 0; i < 10; ++i) {
    Frames(1);
    // The device consumes sound in real time, which running engine frames alone does not let pass.
    SDL_Delay(30);
  }
  // Output is stopped before the file is read, so the device is no longer writing to it.
  audio.StopOutput();
  // The device plays silence until the first mix arrives; after that, the constant level in 16 bits.
  std::ifstream in(file, std::ios::binary);
  std::vector<int16_t> pcm;
  int16_t sample = 0;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof(sample))) pcm.push_back(sample);
  // 0.5 in 16 bits is about 16384. The margin of 2 allows for rounding and for a scale of 32767 or
  // 32768.
  const auto heard = std::count_if(pcm.begin(), pcm.end(), [](int16_t v) { return std::abs(v - 16384) <= 2; });
  const auto other = std::count_if(pcm.begin(), pcm.end(), [](int16_t v) { return v != 0 && std::abs(v - 16384) > 2; });
  EXPECT_GT(heard, 1000);
  EXPECT_EQ(other, 0);
}

TEST_F(MixerTest, AHeadlessSessionStaysSilentAndSaysSo) {
  AudioSystem::Get().StartOutput(true);
  EXPECT_FALSE(AudioSystem::Get().audible());
  EXPECT_TRUE(log.Contains(LogType::Log, "Audio: headless run, no sound"));
}

}  // namespace
