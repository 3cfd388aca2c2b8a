// The siren: its switch, sound and event, the class-wide question of who sounds where, and the
// player's siren switch on the vehicle the player drives.
#include "platform/audio/AudioClip.h"
#include "platform/engine/Input.h"
#include "platform/vehicle/Siren.h"
#include "platform/vehicle/SirenControl.h"
#include "tests/platform/vehicle/VehicleWorld.h"

#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;
using sirens::testing::VehicleWorld;
using vehicle::Siren;

// Checks sirens on bare objects first, then the player's switch on spawned vehicles. A siren keeps
// a switch state apart from whether it sounds: sounding also needs its object active and the
// component enabled. The class-wide queries see only sounding sirens, whereas the control looks
// for a siren belonging to the vehicle being driven. MakeSiren places the siren in world space
// after parenting it, so a siren on a vehicle has to be given a position near that vehicle.
class SirenTest : public VehicleWorld {
 protected:
  Siren* MakeSiren(const char* name, Vector3 at, engine::Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    auto* siren = go->AddComponent<Siren>();
    siren->clip = engine::AudioClip::Load("siren_ambulance");
    return siren;
  }
};

TEST_F(SirenTest, SwitchingPlaysOrStopsTheLoopAndTellsTheListenersOfEachChangeOnly) {
  Siren* siren = MakeSiren("Siren", {0, 0, 0});
  std::vector<bool> heard;
  // Each value is kept in order, so both a missing and a surplus event would show in the final
  // comparison.
  siren->onSwitched.AddListener([&heard](bool on) { heard.push_back(on); });
  EXPECT_FALSE(siren->isOn());
  EXPECT_FALSE(siren->source()->isPlaying());
  siren->SetOn(true);
  EXPECT_TRUE(siren->source()->isPlaying());
  EXPECT_TRUE(siren->source()->loop);
  EXPECT_EQ(siren->source()->clip, engine::AudioClip::Load("siren_ambulance"));
  siren->SetOn(true);  // no change: no event
  siren->Toggle();
  EXPECT_FALSE(siren->source()->isPlaying());
  // Three calls give two events: on, nothing for the repeated on, then off from the toggle.
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(SirenTest, OnlySoundingSirensAreHeardAndADisabledOneIsSilentUntilEnabledAgain) {
  Siren* near = MakeSiren("Near", {10, 0, 0});
  Siren* far = MakeSiren("Far", {50, 0, 0});
  EXPECT_FALSE(Siren::SoundingWithin({0, 0, 0}, 100)) << "both switched off";
  far->SetOn(true);
  // 49 and 51 bracket the siren at 50. The one at 10 is inside both ranges but switched off, so it
  // must not count.
  EXPECT_FALSE(Siren::SoundingWithin({0, 0, 0}, 49));
  EXPECT_TRUE(Siren::SoundingWithin({0, 0, 0}, 51));
  near->SetOn(true);
  EXPECT_EQ(Siren::NearestSounding({0, 0, 0}, 100), near);
  std::vector<Vector3> positions;
  EXPECT_EQ(Siren::SoundingPositions(positions), 2);

  // Switched off with its object, on again with it, the switch kept throughout.
  near->gameObject()->SetActive(false);
  // The switch survives deactivation, and that is what lets the siren resume by itself when its
  // object comes back.
  EXPECT_TRUE(near->isOn());
  EXPECT_FALSE(near->sounding());
  EXPECT_EQ(Siren::NearestSounding({0, 0, 0}, 100), far);
  near->gameObject()->SetActive(true);
  EXPECT_TRUE(near->source()->isPlaying());
  near->SetEnabled(false);
  EXPECT_FALSE(near->source()->isPlaying());
  // The component is disabled at this point, so waking the object alone must not restart the loop.
  near->gameObject()->SetActive(false);
  near->gameObject()->SetActive(true);
  EXPECT_FALSE(near->source()->isPlaying()) << "a disabled siren stays silent when its object wakes";
  engine::Object::Destroy(far->gameObject());
  // Destruction is completed by the end of a frame, so one is stepped before asking again. The
  // other siren is still disabled, which leaves nothing sounding at any range.
  Frames(1);
  EXPECT_FALSE(Siren::SoundingWithin({0, 0, 0}, 1000));
}

TEST_F(SirenTest, TheSirenKeySwitchesTheSirenOfTheVehicleThePlayerDrives) {
  vehicle::VehicleController* truck = Spawn(Model("Fire Engine"));
  Siren* siren = MakeSiren("Siren", {0, 3, 0}, truck->transform());
  // A siren on no vehicle, which the control must pass over.
  MakeSiren("Bystander", {100, 0, 0});
  auto* control = GameObject::Create("HUD")->AddComponent<vehicle::SirenControl>();
  EXPECT_EQ(control->Current(), siren);
  Key(engine::KeyCode::J, true);
  Frames(1);
  Key(engine::KeyCode::J, false);
  Frames(1);
  EXPECT_TRUE(siren->sounding());
  // The siren was placed 3 above the truck's origin, so a radius of 4 reaches it.
  EXPECT_TRUE(Siren::SoundingWithin(truck->transform()->position(), 4));
  truck->gameObject()->SetActive(false);  // no player vehicle: the key does nothing
  EXPECT_EQ(control->Current(), nullptr);
  Key(engine::KeyCode::J, true);
  Frames(1);
  // The switch is read, not the sound, because the siren is inactive along with its truck. A press
  // that still reached it would have toggled it off.
  EXPECT_TRUE(siren->isOn());
}

// The switch remembers the siren it found; it must still follow the player into another vehicle,
// and let go of a siren that was switched off, moved away or destroyed.
TEST_F(SirenTest, TheSwitchFollowsAVehicleChangeAndASirenThatGoes) {
  vehicle::VehicleController* truck = Spawn(Model("Fire Engine"));
  Siren* first = MakeSiren("Siren", {0, 3, 0}, truck->transform());
  auto* control = GameObject::Create("HUD")->AddComponent<vehicle::SirenControl>();
  ASSERT_EQ(control->Current(), first);
  // The truck stays active, so two drivable vehicles exist at once and the newer one has to win.
  vehicle::VehicleController* ambulance = Spawn(Model("Fire Engine"), {20, 0, 0});
  Siren* second = MakeSiren("Siren", {20, 3, 0}, ambulance->transform());
  EXPECT_EQ(control->Current(), second) << "the vehicle made last is driven now";
  ambulance->gameObject()->SetActive(false);
  // No frame is stepped after the change, so Current must check what it remembers on each call and
  // not wait for an update.
  EXPECT_EQ(control->Current(), first) << "back in the truck";
  first->gameObject()->SetActive(false);
  EXPECT_EQ(control->Current(), nullptr) << "its siren's object is off";
  first->gameObject()->SetActive(true);
  // The detached siren is still active and alive, so only a check of its parent can tell that it
  // no longer belongs to the truck.
  first->transform()->SetParent(nullptr);
  EXPECT_EQ(control->Current(), nullptr) << "the siren was taken off the truck";
  // Having found nothing must not be remembered for good: a siren added later is picked up.
  Siren* spare = MakeSiren("Spare", {0, 3, 0}, truck->transform());
  EXPECT_EQ(control->Current(), spare);
  engine::Object::Destroy(spare->gameObject());
  Frames(1);
  EXPECT_EQ(control->Current(), nullptr);
}

}  // namespace
