// Particle systems: playing and stopping, emission at the rate and in bursts within the budget,
// motion under gravity along the emitter's direction, one-off effects that clean up after
// themselves, the content's effect table, and reproducible runs that leave the game's draws alone.
#include "tests/support/EngineFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/particles/ParticleEffects.h"
#include "platform/particles/ParticleSystem.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Runs particle systems in an otherwise empty scene and compares counts and positions with what
// rate, lifetime, speed and gravity predict. The shared emitter has its randomness turned down to
// zero, so each expected value can be worked out by hand. Simulated time moves on through Frames
// and Seconds, while Play, Stop and deactivation are checked without a frame in between. The last
// test boots the engine by itself, because it looks at the effect table and its parser rather than
// at a running system.
class ParticleTest : public sirens::testing::EngineFixture {
 protected:
  // An emitter at the origin firing along +z: 100 a second, each living 1 s, no spread in speed.
  ParticleSystem* Emitter() {
    GameObject* go = GameObject::Create("Emitter");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.startLifetime = 1;
    ps->main.startSpeed = 10;
    ps->main.jitter = 0;
    ps->emission.rateOverTime = 100;
    // With no cone angle and no radius, particles leave the origin straight along +z, which lets
    // the tests expect x = 0 and z = speed times age.
    ps->shape.angle = 0;
    ps->shape.radius = 0;
    return ps;
  }
  void SetUp() override {
    EngineFixture::SetUp();
    LoadBuiltScene([] {});
    Frames(1);
  }
};

TEST_F(ParticleTest, APlayingSystemEmitsAtItsRateAndStoppedParticlesLiveOutTheirLives) {
  ParticleSystem* ps = Emitter();
  EXPECT_TRUE(ps->isPlaying()) << "plays on wake";
  // Half a second at 100 a second gives 50, and none is yet 1 s old. The tolerance of 2 allows for
  // where the frame boundaries fall.
  Seconds(0.5);
  EXPECT_NEAR(ps->particleCount(), 50, 2);
  for (const Particle& p : ps->particles()) {
    EXPECT_NEAR(p.position.z, p.age * 10, 0.05f);  // along the emitter's forward axis at its speed
    EXPECT_NEAR(p.position.x, 0, 1e-4f);
  }
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive());
  // The oldest is now about 0.8 s old, still short of its 1 s life. After the next 0.8 s even the
  // youngest has reached 1.1 s, so the count must be exactly 0.
  Seconds(0.3);
  EXPECT_NEAR(ps->particleCount(), 50, 2) << "nothing new, nothing old enough to go";
  Seconds(0.8);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());

  // At 100 a second the cap of 20 is reached after 0.2 s, and nothing dies before 1 s, so the
  // count at 0.5 s is exact.
  ps->main.maxParticles = 20;
  ps->Play();
  Seconds(0.5);
  EXPECT_EQ(ps->particleCount(), 20) << "the budget caps it";
  Time::SetTimeScale(0);
  const Vector3 before = ps->particles()[0].position;
  Frames(10);
  EXPECT_EQ(ps->particles()[0].position, before) << "frozen with the game";
  Time::SetTimeScale(1);
  ps->gameObject()->SetActive(false);
  EXPECT_EQ(ps->particleCount(), 0) << "an inactive effect shows nothing";
}

TEST_F(ParticleTest, GravityBendsTheJetAndAOneOffEffectRemovesItsObjectWhenDone) {
  ParticleSystem* jet = Emitter();
  jet->main.gravityModifier = 1;
  // Kept under the 1 s lifetime so that the first particles are still there. At an age of 0.9 the
  // drop is about 4 units, and the tolerance covers the difference between stepwise motion and the
  // formula.
  Seconds(0.9);
  const Particle* oldest = &jet->particles()[0];
  for (const Particle& p : jet->particles()) oldest = p.age > oldest->age ? &p : oldest;
  EXPECT_NEAR(oldest->position.y, -0.5f * 9.81f * oldest->age * oldest->age, 0.3f);

  GameObject* sparkle = GameObject::Create("Coin sparkle");
  auto* ps = sparkle->AddComponent<ParticleSystem>();
  ASSERT_TRUE(ps->ApplyEffect("coin_sparkle"));
  ps->Play();
  // The burst is out as soon as Play returns, before a frame has run.
  EXPECT_EQ(ps->particleCount(), ps->emission.burstCount);
  Seconds(0.3);
  EXPECT_TRUE(GameObject::Find("Coin sparkle"));
  // Nothing here destroys the object: once its particles are gone, the effect removes it.
  Seconds(1.5);
  EXPECT_FALSE(GameObject::Find("Coin sparkle"));
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticlesAndEffectsTakeNoGameDraws) {
  auto run = [this](bool withEffects) {
    Restart();
    // Seeded after the restart, so each run begins from the same engine state and the same draws.
    Random::InitState(5);
    LoadBuiltScene([] {});
    Frames(1);
    std::vector<Vector3> out;
    if (withEffects) {
      for (const char* name : {"fire", "smoke", "water_jet"}) {
        auto* ps = GameObject::Create(name)->AddComponent<ParticleSystem>();
        ps->ApplyEffect(name);
        ps->Play();
      }
    }
    Seconds(1);
    for (ParticleSystem* ps : Object::FindObjectsOfType<ParticleSystem>())
      for (const Particle& p : ps->particles()) out.push_back(p.position);
    // The two draws go in last, so back() can be compared even with the run that has no particles
    // at all.
    out.push_back({Random::value(), Random::value(), 0});
    return out;
  };
  const auto a = run(true), b = run(true), none = run(false);
  // Guards the comparison below against passing on lists that are nearly empty.
  EXPECT_GT(a.size(), 100u);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.back(), none.back()) << "the game's next draws are the same without effects";
}

TEST(ParticleEffects, EveryShippedEffectReadsAndAFaultyEntryIsNamed) {
  sirens::testing::TempDir data;
  EngineConfig config;
  config.dataDir = data.path();
  config.contentDir = SIRENS_TEST_CONTENT_DIR;
  Engine::Instance().Boot(config);
  for (const char* name : {"water_jet", "fire", "smoke", "coin_sparkle", "exhaust"})
    EXPECT_NE(ParticleEffects::Find(name), nullptr) << name;

  // Capturing starts after the boot, so the messages checked below come from Parse.
  LogCapture log;
  const auto effects = ParticleEffects::Parse(R"({"effects": [
      {"name": "ok", "rate": 5},
      {"name": "bad", "color": [1, 2, 0, 1]},
      {"name": "flat", "direction": [0, 0, 0]},
      {"name": "ok"}]})",
                                              "effects.json");
  // The messages count entries from 0. Of the two entries called "ok" the first is kept, and a bad
  // entry costs only itself.
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_TRUE(
      log.Contains(LogType::Error,
                   "effects.json: effect 1: color must be [red, green, blue, alpha], each in [0, 1], not [1,2,0,1]; "
                   "the effect is skipped"));
  EXPECT_TRUE(
      log.Contains(LogType::Error, "effects.json: effect 2: direction must not be zero; the effect is skipped"));
  EXPECT_TRUE(log.Contains(LogType::Error,
                           "effects.json: effect 3: name \"ok\" is taken by an earlier effect; the effect is skipped"));
  EXPECT_EQ(ParticleEffects::Find("glitter"), nullptr);
}

}  // namespace
