// Window events reaching the engine's input: keys, the back key, the pointer and the tilt keys.
#include "platform/desktop/InputFeeder.h"
#include "platform/desktop/KeyMap.h"
#include "platform/engine/Input.h"
#include "tests/support/EngineFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::KeyCode;

// Feeds hand-made SDL events to an InputFeeder and reads the outcome back through the engine's
// Input. Key and Button each build one event and pass it on with the same window and pixel sizes,
// so pointer positions are doubled on the way. Keys and buttons are checked after a frame has run,
// while the tilt shows in Input::acceleration as soon as the event is handled.
class InputFeederTest : public sirens::testing::EngineFixture {
 protected:
  void Key(SDL_Keycode sym, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    feeder.Handle(e, 640, 360, 1280, 720);  // a window of 640 × 360 points on 1280 × 720 pixels
  }
  void Button(Uint8 button, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    feeder.Handle(e, 640, 360, 1280, 720);
  }
  desktop::InputFeeder feeder;
};

TEST(KeyMap, KeysMapOntoTheEngineKeysAtTheEndsOfEachRange) {
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
  };
  // Testing both ends of a range catches a wrong offset as well as a range that stops short. F13
  // lies just past F12 and has to give None instead of spilling into another key.
  for (const Case& c : {Case{SDLK_a, KeyCode::A}, Case{SDLK_z, KeyCode::Z}, Case{SDLK_0, KeyCode::Alpha0},
                        Case{SDLK_9, KeyCode::Alpha9}, Case{SDLK_F1, KeyCode::F1}, Case{SDLK_F12, KeyCode::F12},
                        Case{SDLK_UP, KeyCode::UpArrow}, Case{SDLK_SPACE, KeyCode::Space},
                        Case{SDLK_ESCAPE, KeyCode::Escape}, Case{SDLK_AC_BACK, KeyCode::Escape},
                        Case{SDLK_F13, KeyCode::None}, Case{SDLK_CAPSLOCK, KeyCode::None}})
    EXPECT_EQ(desktop::KeyMap::FromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

TEST_F(InputFeederTest, KeysAreHeldFromTheNextFrameAndRepeatsAddNoPress) {
  Key(SDLK_w, true);
  Key(SDLK_ESCAPE, true);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  // A repeat arrives while W is still held, so GetKey has to stay true while GetKeyDown falls back
  // to false.
  Key(SDLK_w, true, true);
  Frames(1);
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
  Key(SDLK_w, false);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
}

TEST_F(InputFeederTest, ThePointerIsInPixelsFromTheBottomLeftAndButtonsAreNumberedAsTheEngineDoes) {
  Button(SDL_BUTTON_LEFT, true, 100, 50);
  Button(SDL_BUTTON_RIGHT, true, 100, 50);
  Frames(1);
  // (100, 50) in points is (200, 100) in pixels from the top left, and 720 - 100 = 620 from the
  // bottom.
  EXPECT_EQ(Input::mousePosition(), (engine::Vector3{200, 620, 0}));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // SDL numbers the right button 3 and the middle one 2, while here right is 1 and the unpressed
  // middle is 2.
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(2));
}

TEST_F(InputFeederTest, TheTiltKeysLeanThePhoneAndReleasingThemLevelsIt) {
  const float lean = std::sin(desktop::InputFeeder::kTiltDegrees * engine::Mathf::Deg2Rad);
  Key(SDLK_q, true);
  EXPECT_NEAR(Input::acceleration().x, -lean, 1e-5f);
  Key(SDLK_e, true);  // both held: they cancel out
  EXPECT_NEAR(Input::acceleration().x, 0.0f, 1e-5f);
  Key(SDLK_q, false);
  EXPECT_NEAR(Input::acceleration().x, lean, 1e-5f);
  EXPECT_NEAR(glm::length(Input::acceleration()), 1.0f, 1e-5f);
  Key(SDLK_e, false);
  EXPECT_EQ(Input::acceleration(), (engine::Vector3{0, 0, -1}));
}

}  // namespace
