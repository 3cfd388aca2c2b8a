// What a player meets in a level besides the level itself: the city's population walking the
// pavements and crossings as figures (a zombie in its own look, reborn in the old one), passengers
// drawn as figures, the on-screen driving controls held with the mouse next to the keyboard, the
// dashboard, the sounds from the sound bank (the vehicle's siren with its light bar, horn, alarm and coin ring) and the guard that brings a fallen vehicle back.
#include "content/gameplay/GamePlayContent.h"
#include "content/gameplay/VehicleSounds.h"
#include "content/scenes/PassengerParts.h"
#include "game/gameOver.h"
#include "crowd/population/GajoCitizen.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Input.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Screen.h"
#include "platform/figures/Figure.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/LightBar.h"
#include "platform/vehicle/Siren.h"
#include "platform/vehicle/VehicleController.h"
#include "progress/PreferenceKeys.h"
#include "tests/game/GamePlayTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

namespace {

using engine::FigureKind;
using engine::GameObject;
using engine::Input;
using engine::Vector3;
using sirens::testing::GamePlayTest;

// Plays levels and inspects the life around the driving through the components found in the scene:
// citizens and their figures, pedals, dashboard, sounds and the guard against falling. Vehicle()
// reaches the player's vehicle through the controller's current slot, and HoldOn works the
// on-screen controls by feeding mouse input at a widget's centre. Input that is fed stays in force
// until the opposite is fed, so each press is paired with a release, and frames must run in
// between for the game to notice it.
class GamePlayDressTest : public GamePlayTest {
 protected:
  static vehicle::VehicleController* Vehicle(const Tarro_GameController& c) {
    const GameObject* player = c.Players[static_cast<size_t>(c.currentPlayer)].PlayerObject.get();
    return player ? player->GetComponent<vehicle::VehicleController>() : nullptr;
  }
  // Holds mouse button 0 down over the middle of the widget at path, or lets it go.
  static void HoldOn(const char* path, bool down) {
    // An ASSERT in a helper leaves the helper only, so with a wrong path the test goes on without
    // any mouse input fed.
    GameObject* go = GameObject::Find(path);
    ASSERT_NE(go, nullptr) << path;
    // The mouse works in screen coordinates and the widget's rectangle in canvas coordinates, so
    // the centre is converted at the resolution in force when this runs.
    const engine::Vector2 at =
        engine::Canvas::CanvasToScreen(go->GetComponent<engine::RectTransform>()->GetCanvasRect().center());
    Input::FeedMousePosition({at.x, at.y, 0});
    Input::FeedMouseButton(0, down);
  }
};

// Whether p lies on a street's carriageway away from the zebra crossings beside the junctions
// (they run from 1 to 4 m past a junction's edge; a pedestrian's radius and a step more are allowed).
bool OnTheRoad(const content::CityLayout& city, Vector3 p) {
  // Streets run both ways on one set of centre lines. With a roadWidth of 10, half is 5 and a
  // carriageway counts up to 4.4 m from its centre line, which forgives a step off the kerb of 0.6
  // m.
  const float half = city.roadWidth * 0.5f;
  auto nearest = [&](float v) {
    float best = 1e9f;
    // The bound is inclusive: a city of n blocks has n + 1 streets, the outer ones among them.
    for (int i = 0; i <= city.blocks; ++i) best = std::min(best, std::fabs(v - city.Street(i)));
    return best;
  };
  // The point is tried against the streets of one direction and then, with x and z swapped,
  // against those of the other.
  for (auto [across, along] : {std::pair{p.x, p.z}, std::pair{p.z, p.x}}) {
    if (nearest(across) > half - 0.6f) continue;  // not on a carriageway of this direction
    // Distance past the junction's edge along the street. With half at 5, a point 9 m from the
    // nearest cross street gives 4 and is on the crossing, 12 m gives 7 and is on the road, and 3
    // m gives -2, inside the junction, which counts as road as well.
    const float fromJunction = nearest(along) - half;
    if (fromJunction < 0 || fromJunction > 5.5f) return true;
  }
  return false;
}

TEST_F(GamePlayDressTest, TheCityIsWalkedByItsPopulationAsVariedFiguresThatKeepOffTheRoads) {
  engine::Screen::SetResolution(1280, 720);
  PlayFire(4);
  // Gives the population time to appear and spread out before it is counted.
  Seconds(8);
  const content::CityLayout& city = content::GamePlayContent::Shipped().city;
  // Held as Ref and not as plain pointers, because a citizen may be destroyed during the two
  // seconds below and a Ref then reads as null.
  std::vector<engine::Ref<crowd::GajoCitizen>> citizens;
  for (crowd::GajoCitizen* citizen : engine::Object::FindObjectsOfType<crowd::GajoCitizen>()) citizens.emplace_back(citizen);
  ASSERT_GE(citizens.size(), 100u);
  std::set<FigureKind> kinds;
  std::set<std::tuple<float, float, float, float>> looks;
  std::vector<Vector3> before;
  // Index i here belongs to citizens[i], which is why removed citizens are skipped later and not
  // erased.
  for (const auto& citizen : citizens) before.push_back(citizen->transform()->position());
  Seconds(2);
  int walked = 0;
  for (size_t i = 0; i < citizens.size(); ++i) {
    crowd::GajoCitizen* citizen = citizens[i].get();
    if (!citizen) continue;  // removed meanwhile
    const auto* figure = citizen->GetComponent<engine::Figure>();
    ASSERT_NE(figure, nullptr) << citizen->gameObject()->name;
    // One colour channel from each of shirt, trousers and skin, together with the height, is
    // enough to tell two looks apart.
    looks.insert({figure->look.shirt.r, figure->look.trousers.g, figure->look.skin.b, figure->look.height});
    const Vector3 at = citizen->transform()->position();
    EXPECT_FALSE(OnTheRoad(city, at)) << citizen->gameObject()->name << " at " << at.x << ", " << at.z;
    engine::NavMeshHit hit;
    // The citizen has to be within a metre of walkable ground.
    EXPECT_TRUE(engine::NavMesh::SamplePosition(at, hit, 1.0f, engine::NavMesh::AllAreas));
    if (engine::Vec3::Distance(at, before[i]) > 1.0f) ++walked;
  }
  // Children walk as followers, merchants stand at their stalls: every kind is somewhere.
  for (const engine::Figure* figure : engine::Object::FindObjectsOfType<engine::Figure>()) kinds.insert(figure->look.kind);
  for (FigureKind kind : {FigureKind::Adult, FigureKind::Child, FigureKind::Worker, FigureKind::Merchant})
    EXPECT_TRUE(kinds.count(kind)) << static_cast<int>(kind);
  // Of 100 citizens at least 91 must look different. Citizens removed meanwhile still count in the
  // size but add no look.
  EXPECT_GT(looks.size(), citizens.size() * 9 / 10) << "copies of one character are dressed apart";
  // With 100 citizens, at least 51 must have moved more than a metre in the two seconds.
  EXPECT_GT(walked, static_cast<int>(citizens.size()) / 2) << "most walk";
}

// The levels that lay a canal across Bridge Street between the harbour basins: the citizens walk
// round the water (the canal and the basins) and the navigation mesh has none of it.
TEST_F(GamePlayDressTest, NoCitizenWalksOverTheCanalOrTheHarbourBasins) {
  for (const auto& [mode, level] : {std::pair{0, 7}, std::pair{1, 12}}) {
    SCOPED_TRACE(level);
    Play({mode, level, 0, false});
    std::vector<engine::ColliderShape> water;
    for (const engine::BoxCollider* box : engine::Object::FindObjectsOfType<engine::BoxCollider>())
      if (box->gameObject()->name == "WaterCollider(Clone)") water.push_back(box->worldShape());
    ASSERT_GE(water.size(), 6u) << "five basins and the canal";
    // The point is lifted or lowered to the height of the water box's centre, so only its place on
    // the map decides: a citizen standing above the surface counts as wet too.
    auto wet = [&water](Vector3 p) {
      for (const engine::ColliderShape& w : water)
        if (w.Contains({p.x, w.center.y, p.z})) return true;
      return false;
    };
    for (const engine::ColliderShape& w : water) {
      engine::NavMeshHit hit;
      // Sampling may find walkable shore within the half metre, which is fine; it fails only when
      // the point found lies over water itself.
      EXPECT_FALSE(engine::NavMesh::SamplePosition(w.center, hit, 0.5f, engine::NavMesh::AllAreas) && wet(hit.position))
          << "walkable water at " << w.center.x << ", " << w.center.z;
    }
    int checked = 0;
    // Twenty looks two seconds apart watch each level for 40 seconds, so that walkers have time to
    // reach the water's edge. The citizens are searched for anew each time because the population
    // can change.
    for (int step = 0; step < 20; ++step) {
      Seconds(2);
      for (const crowd::GajoCitizen* citizen : engine::Object::FindObjectsOfType<crowd::GajoCitizen>()) {
        const Vector3 at = citizen->transform()->position();
        EXPECT_FALSE(wet(at)) << citizen->gameObject()->name << " at " << at.x << ", " << at.z << " after "
                              << 2 * (step + 1) << " s";
        ++checked;
      }
    }
    // Over 20 looks this takes more than 50 citizens on average, so the test cannot pass on an
    // almost empty city.
    EXPECT_GT(checked, 1000);
  }
}

// A knock on a parking level's prop sets off one alarm: the hit counter's, not the vehicle's too.
TEST_F(GamePlayDressTest, AHitOnAPropSoundsOneAlarm) {
  const Tarro_GameController& c = PlayFire(21);
  Seconds(1);
  vehicle::VehicleController* truck = Vehicle(c);
  ASSERT_NE(truck, nullptr);
  const engine::Transform* t = truck->transform();
  GameObject* prop = GameObject::CreatePrimitive(engine::PrimitiveType::Cube);
  // Tagged before any frame runs, so that the first contact already finds the tag.
  prop->tag = "prop";
  // Six metres ahead of the vehicle's origin. The cube is 1 m deep, so its near face is 5.5 m
  // away, and at 8 m/s the truck covers that distance in about 0.7 s, less the length of its own
  // nose.
  prop->transform()->SetPosition(t->position() + t->forward() * 6.0f + Vector3{0, 0.5f, 0});
  prop->transform()->SetLocalScale({3, 3, 1});
  truck->GetComponent<engine::Rigidbody>()->SetVelocity(t->forward() * 8.0f);
  gameOver* hits = gameOver::instance.get();
  ASSERT_NE(hits, nullptr);
  // Stops at the first hit, so that a second knock cannot add an alarm of its own; the limit of
  // 120 frames ends the wait if the truck never touches the prop.
  for (int frame = 0; frame < 120 && hits->Count == 0; ++frame) Frames(1);
  ASSERT_EQ(hits->Count, 1) << "the truck hit the prop";
  // One more frame, so that a second alarm answering the same hit a little later would be counted
  // too.
  Frames(1);
  const auto* sounds = truck->GetComponent<content::VehicleSounds>();
  ASSERT_TRUE(sounds && sounds->effects);
  // An alarm could sound in two ways, as a one-shot on the vehicle's effects source or as the clip
  // of some other source, so both are added up. One-shots are counted whatever their clip.
  int alarms = sounds->effects->oneShotCount();
  for (const engine::AudioSource* source : engine::Object::FindObjectsOfType<engine::AudioSource>())
    if (source->clip && source->clip->name == "hit_alarm" && source->isPlaying()) ++alarms;
  EXPECT_EQ(alarms, 1);
}

TEST_F(GamePlayDressTest, AZombieWearsTheZombieLookAtItsHeightAndIsRebornInItsOwn) {
  PlayFire(4);
  Seconds(1);
  auto citizens = engine::Object::FindObjectsOfType<crowd::GajoCitizen>();
  ASSERT_FALSE(citizens.empty());
  crowd::GajoCitizen* citizen = citizens.front();
  auto* figure = citizen->GetComponent<engine::Figure>();
  ASSERT_NE(figure, nullptr);
  // A copy and not a reference, because turning into a zombie changes the figure's look in place.
  const engine::FigureLook living = figure->look;
  citizen->turnToZombie();
  EXPECT_EQ(figure->look.kind, FigureKind::Zombie);
  // Kind changes but height does not, so a child turns into a zombie of a child's size.
  EXPECT_FLOAT_EQ(figure->look.height, living.height);
  citizen->die_e_renasce();
  EXPECT_EQ(figure->look.kind, living.kind);
  EXPECT_EQ(figure->look.shirt, living.shirt);
  EXPECT_EQ(figure->look.skin, living.skin);
}

TEST_F(GamePlayDressTest, PassengersAreFiguresDressedApart) {
  LoadBuiltScene([] {
    content::BuildPassenger(nullptr, "First", {0, 0, 0}, 0, false);
    content::BuildPassenger(nullptr, "Second", {2, 0, 0}, 0, true);
  });
  Frames(1);
  const auto* first = GameObject::Find("First")->GetComponent<engine::Figure>();
  const auto* second = GameObject::Find("Second")->GetComponent<engine::Figure>();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->look.kind, FigureKind::Passenger);
  EXPECT_EQ(second->look.kind, FigureKind::Passenger);
  // Fails only when shirt and height are both the same; sharing one of them is allowed.
  EXPECT_FALSE(first->look.shirt == second->look.shirt && first->look.height == second->look.height);
}

TEST_F(GamePlayDressTest, TheOnScreenPedalsDriveWithTheMouseTheKeysStillDoAndTheDashboardShowsReverse) {
  engine::Screen::SetResolution(1280, 720);
  const Tarro_GameController& c = PlayFire(4);
  vehicle::VehicleController* truck = Vehicle(c);
  ASSERT_NE(truck, nullptr);
  EXPECT_NE(GameObject::Find("GamePlayCanvas/Touch Controls/Steer Buttons/Left"), nullptr)
      << "touch buttons, the first-run choice";

  HoldOn("GamePlayCanvas/Touch Controls/Pedals/Gas", true);
  Seconds(2);
  EXPECT_GT(truck->forwardSpeed(), 3.0f);
  // Let go before the level is played again, or the gas pedal would still be held while the S key
  // is tested.
  HoldOn("GamePlayCanvas/Touch Controls/Pedals/Gas", false);
  const auto* speed = GameObject::Find("GamePlayCanvas/HUD/Dashboard/Speed")->GetComponent<engine::Text>();
  EXPECT_NE(speed->text.find("km/h"), std::string::npos) << speed->text;

  // Backing from a standstill with the key, in the level played again.
  vehicle::VehicleController* again = Vehicle(PlayFire(4));
  ASSERT_NE(again, nullptr);
  // The restarted level provides a vehicle at rest, so the speed measured below is due to the key
  // alone and owes nothing to the earlier drive.
  Input::FeedKey(engine::KeyCode::S, true);
  Seconds(3);
  Input::FeedKey(engine::KeyCode::S, false);
  Frames(1);
  EXPECT_LT(again->forwardSpeed(), -2.0f);
  const auto* backing = GameObject::Find("GamePlayCanvas/HUD/Dashboard/Speed")->GetComponent<engine::Text>();
  // A find result of 0 means that the text begins with this, so the dashboard shows backward speed
  // with a minus sign.
  EXPECT_EQ(backing->text.find("Speed: -"), 0u) << backing->text;
  const auto* gear = GameObject::Find("GamePlayCanvas/HUD/Dashboard/Gear")->GetComponent<engine::Text>();
  EXPECT_NE(gear->text.find("R"), std::string::npos) << gear->text;
}

TEST_F(GamePlayDressTest, AVehicleThatFallsOutOfTheWorldComesBackAtTheLevelsSpawnPoint) {
  const Tarro_GameController& c = PlayFire(4);
  vehicle::VehicleController* truck = Vehicle(c);
  ASSERT_NE(truck, nullptr);
  // Levels counts from 0, so index 3 is level 4.
  const engine::Transform* spawn = c.Levels[3].PrimaryPlayer.SpawnPoint.get();
  ASSERT_NE(spawn, nullptr);
  // Forty metres straight below the spawn point. Three frames are far too short for the vehicle to
  // get back up by driving, so only being put back can pass the distance check.
  truck->transform()->SetPosition(spawn->position() + Vector3{0, -40, 0});
  Frames(3);
  EXPECT_LT(engine::Vec3::Distance(truck->transform()->position(), spawn->position()), 2.0f);
}

TEST_F(GamePlayDressTest, TheLevelSoundsComeFromTheSoundBankAndAreHeardFromTheCamera) {
  const Tarro_GameController& c = PlayFire(4);
  for (const auto& [object, clip] : {std::pair{c.SFX_Elements.LevelCompleteSFX.get(), "win"},
                                     std::pair{c.SFX_Elements.LevelFailedSFX.get(), "lose"},
                                     std::pair{c.SFX_Elements.CountDown.get(), "clock_tick"}}) {
    ASSERT_NE(object, nullptr) << clip;
    const auto* source = object->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source && source->clip) << clip;
    EXPECT_EQ(source->clip->name, clip);
    EXPECT_FALSE(source->clip->samples.empty()) << clip << " is audible";
  }
  ASSERT_FALSE(c.SFX_Elements.BGMusicLoops.empty());
  const auto* music = c.SFX_Elements.BGMusicLoops.front()->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(music->isPlaying());
  // With a start position of 0, rfind matches at the beginning only, so any track whose name
  // starts with bg_calm_ will do.
  EXPECT_EQ(music->clip->name.rfind("bg_calm_", 0), 0u);
  ASSERT_TRUE(c.dravoCam);
  EXPECT_NE(c.dravoCam->GetComponent<engine::AudioListener>(), nullptr);

  // The vehicle's own: J switches its family's siren with the light bar, a coin gained rings once.
  const auto* siren = Vehicle(c)->GetComponentInChildren<vehicle::Siren>();
  const auto* bar = Vehicle(c)->GetComponentInChildren<vehicle::LightBar>();
  ASSERT_TRUE(siren && bar);
  EXPECT_EQ(siren->clip->name, "siren_fire");
  // J is a toggle, so the first pass must switch both on and the second both off. The key is
  // released within each pass, otherwise the second pass would be the same press still held.
  for (bool on : {true, false}) {
    Input::FeedKey(engine::KeyCode::J, true);
    Frames(1);
    Input::FeedKey(engine::KeyCode::J, false);
    Frames(1);
    EXPECT_EQ(siren->sounding(), on);
    EXPECT_EQ(bar->flashing(), on);
  }
  const auto* sounds = Vehicle(c)->GetComponent<content::VehicleSounds>();
  ASSERT_TRUE(sounds && sounds->effects);
  // The effects source must be silent first, or the check after the coins could be met by some
  // other sound.
  EXPECT_FALSE(sounds->effects->isPlaying());
  // The coins are added to the stored count directly, so the vehicle's sounds have to notice the
  // rise in that count by themselves.
  PreferenceKeys::gamecoins.Set(PreferenceKeys::gamecoins.Get() + 50);
  Frames(1);
  EXPECT_TRUE(sounds->effects->isPlaying());
}

}  // namespace
