// The desktop system drawing a scene into a real window: where shapes land, what hides what,
// and how the light falls.
#include "platform/desktop/DesktopSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Atmosphere.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Renderer.h"
#include "platform/figures/Figure.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/desktop/AllocationCounter.h"
#include "tests/platform/desktop/WindowFixture.h"
#include "tests/support/EngineFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

using namespace engine;

// Builds small scenes, draws them through the desktop system into a window of 1280 × 720 and
// checks pixels, either singly with At or as the share of a rectangle that passes a colour test.
// Box, Widget, NewCanvas and CameraAndLight make the scene's parts inside the builder given to
// DrawScene. A change made after that shows only once Redraw has run, so each test changes the
// scene, redraws and then samples. With a 60° vertical view, a length s at distance d covers about
// 623.5 × s / d pixels, which is where the sampled positions come from.
class SceneDrawingTest : public sirens::testing::WindowFixture {
 protected:
  static GameObject* Box(const char* name, Vector3 at, Color color) {
    GameObject* go = GameObject::CreatePrimitive(PrimitiveType::Cube);
    go->name = name;
    go->transform()->SetPosition(at);
    go->GetComponent<Renderer>()->material.color = color;
    return go;
  }

  // A canvas widget of size w × h whose centre is (x, y) off the reference canvas's centre.
  template <typename T>
  static T* Widget(const char* name, engine::Transform* parent, Vector2 at, Vector2 size) {
    // The parent is set without keeping the world position, and the layout is filled in before the
    // component is added. Positive y is upwards, whereas the pixel checks count y from the top:
    // {-300, 100} is centred on pixel (340, 260).
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    auto* layout = RectTransform::Of(go);
    layout->sizeDelta = size;
    layout->SetAnchoredPosition(at);
    return go->AddComponent<T>();
  }
  static engine::Transform* NewCanvas() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    return canvas->transform();
  }
};

// A camera at the origin looking along +z (tagged main), lit by a light shining the same way.
void CameraAndLight() {
  // The tag makes this the main camera, and the solid black background lets the tests compare
  // empty pixels with Color::Black() exactly. The light keeps its default rotation, so it meets
  // faces turned to the camera head on.
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  auto* view = camera->AddComponent<Camera>();
  view->backgroundColor = Color::Black();
  view->clearFlags = CameraClearFlags::SolidColor;
  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>();
}

TEST_F(SceneDrawingTest, ShapesLandWhereTheCameraSeesThemAndNearerOnesHideFartherOnes) {
  DrawScene([] {
    CameraAndLight();
    // A second, untagged camera looking away must not be the one drawn from.
    GameObject* other = GameObject::Create("Other Camera");
    other->AddComponent<Camera>();
    other->transform()->SetEulerAngles({0, 180, 0});
    Box("Right", {2, 0, 10}, Color::Red());
    Box("Up", {0, 2, 10}, Color::Green());
    // Only the renderer is off, the object stays active; its place at the left must show the black
    // background.
    Box("Hidden", {-2, 0, 10}, Color::Blue())->GetComponent<Renderer>()->SetEnabled(false);
    Box("Near", {0, 0, 8}, Color::Yellow());
    // Its front face is 10.5 away and reaches about 89 pixels from the centre, so it surrounds the
    // yellow box's 42 but stays clear of the points sampled 124 pixels out.
    Box("Far", {0, 0, 12}, Color::Blue())->transform()->SetLocalScale({3, 3, 3});
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({0, -2, 10});
    // Without keeping its world position the child takes the parent's place, (0, -2, 10), and so
    // shows below the centre.
    Box("Child", {0, 0, 0}, Color{0, 1, 1, 1})->transform()->SetParent(parent->transform(), false);
  });
  ASSERT_EQ(width, 1280);
  ASSERT_EQ(height, 720);
  // 2 units off the axis at 10 units' distance, with a 60° vertical field of view.
  const int off = static_cast<int>(0.2f / std::tan(30 * Mathf::Deg2Rad) * 360);
  // 0.2 / tan 30° × 360 is 124.7, cut to 124, so this samples (764, 360). The red box's front face
  // spans roughly 98 to 164 pixels from the centre, which leaves room for the rounding.
  EXPECT_EQ(At(640 + off, 360), Color::Red());
  EXPECT_EQ(At(640, 360 - off), Color::Green());
  EXPECT_EQ(At(640, 360 + off), (Color{0, 1, 1, 1}));
  EXPECT_EQ(At(640 - off, 360), Color::Black());
  const Color centre = At(640, 360);
  EXPECT_GT(centre.r, 0.9f);  // yellow in front of the larger blue box
  EXPECT_LT(centre.b, 0.1f);
  EXPECT_EQ(At(10, 10), Color::Black());
}

TEST_F(SceneDrawingTest, FacesTurnedToTheLightAreBrighterThanFacesTurnedAway) {
  DrawScene([] {
    CameraAndLight();
    Box("Box", {0, 0, 5}, Color::Red());
  });
  const float lit = At(640, 360).r;
  // Turned right round, the light falls on the box's far side, and the face towards the camera is
  // left with ambient light alone.
  GameObject::Find("Sun")->transform()->SetEulerAngles({0, 180, 0});
  Redraw();
  const float shaded = At(640, 360).r;
  EXPECT_GT(lit, 0.95f);
  EXPECT_GT(shaded, 0.2f);  // ambient light keeps the shade visible
  EXPECT_LT(shaded, 0.5f);
}

// The sun's atmosphere: the sky runs to its horizon colour, the shade shows its sky light, and its
// rain falls as streaks over the view.
TEST_F(SceneDrawingTest, TheSunsAtmosphereColoursTheSkyAndTheShadeAndBringsTheRain) {
  const Color horizon{0.8f, 0.3f, 0.1f, 1}, ambient{0.5f, 0.1f, 0.1f, 1};
  DrawScene([&] {
    CameraAndLight();
    GameObject::Find("Main Camera")->GetComponent<Camera>()->clearFlags = CameraClearFlags::Skybox;
    GameObject* sun = GameObject::Find("Sun");
    sun->transform()->SetEulerAngles({0, 180, 0});  // shining at the camera: the box's face is in the shade
    auto* air = sun->AddComponent<Atmosphere>();
    air->zenith = {0.05f, 0.05f, 0.3f, 1};
    air->horizon = horizon;
    air->ambient = ambient;
    // With no glow around the sun, the sky at the horizon can be compared with the plain horizon
    // colour.
    air->sunGlow = 0;
    Box("Box", {0, 0, 5}, Color::White());
  });
  const Color sky = At(100, 360), shade = At(640, 360);
  EXPECT_NEAR(sky.r, horizon.r, 0.03f);
  EXPECT_NEAR(sky.b, horizon.b, 0.03f);
  EXPECT_LT(At(100, 5).r, sky.r) << "darker towards the zenith";
  // The box is white and its visible face gets no direct sun, so its colour is the ambient colour
  // itself.
  EXPECT_NEAR(shade.r, ambient.r, 0.03f);
  EXPECT_NEAR(shade.g, ambient.g, 0.03f);

  auto brightPixels = [&] {
    // The sky's green runs from 0.3 at the horizon to 0.05 at the zenith, so a green above 0.4
    // cannot come from the sky. Every second pixel each way is enough to find streaks.
    int bright = 0;
    for (int y = 100; y < 290; y += 2)  // clear of the frame-rate overlay and the box
      for (int x = 200; x < 1080; x += 2) bright += At(x, y).g > 0.4f ? 1 : 0;
    return bright;
  };
  // Zero before the rain starts means that whatever is counted afterwards comes from the rain.
  EXPECT_EQ(brightPixels(), 0);
  GameObject::Find("Sun")->GetComponent<Atmosphere>()->rain = 1;
  Redraw();
  EXPECT_GT(brightPixels(), 50) << "pale streaks over the sky";
}

TEST_F(SceneDrawingTest, WithoutACameraOnlyTheClearColourIsDrawn) {
  DrawScene([] { Box("Box", {0, 0, 5}, Color::Red()); });
  EXPECT_EQ(At(640, 360), Color::Black());
}

TEST_F(SceneDrawingTest, CanvasWidgetsAreDrawnFromTheirRectTransformsWithFillAndGroupAlpha) {
  DrawScene([] {
    CameraAndLight();
    engine::Transform* canvas = NewCanvas();
    auto* bar = Widget<Image>("Bar", canvas, {-300, 100}, {200, 100});  // x 240–440, y 210–310 from the top
    bar->color = Color::Red();
    // Half the fill colours x 240–340 and leaves 340–440 black. The samples below keep 5 pixels
    // away from each edge.
    bar->SetFillAmount(0.5f);
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->transform()->SetParent(canvas, false);
    hidden->AddComponent<CanvasGroup>()->alpha = 0;
    // The image has full alpha of its own, so only the parent group's 0 can make it vanish. It
    // would cover x 840–1040, y 210–310.
    Widget<Image>("Under hidden", hidden->transform(), {300, 100}, {200, 100})->color = Color::Green();
    GameObject* faded = GameObject::Create("Faded");
    faded->transform()->SetParent(canvas, false);
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Widget<Image>("Under faded", faded->transform(), {0, -200}, {200, 100})->color = Color::White();
    auto* label = Widget<engine::Text>("Label", canvas, {0, 100}, {300, 100});
    label->text = "WWWW";
    label->fontSize = 60;
    label->alignment = engine::TextAnchor::MiddleCenter;
  });
  auto red = [](Color c) { return c.r > 0.9f && c.g < 0.1f; };
  auto black = [](Color c) { return c == Color::Black(); };
  EXPECT_EQ(Share(245, 215, 335, 305, red), 1.0);     // the filled half
  EXPECT_EQ(Share(345, 215, 435, 305, black), 1.0);   // the empty half
  EXPECT_EQ(Share(845, 215, 1035, 305, black), 1.0);  // under a group of alpha 0
  // White at half alpha over black gives 0.5. The widget's centre, 200 below the middle, is pixel
  // (640, 560).
  const Color half = At(640, 560);
  EXPECT_NEAR(half.r, 0.5f, 0.05f);
  auto ink = [](Color c) { return c.r > 0.5f && c.g > 0.5f && c.b > 0.5f; };
  EXPECT_GT(Share(540, 230, 740, 290, ink), 0.1);  // the label, centred in its box
  // The label's box spans x 490–790, so ink in either strip would be text running out of it.
  // Shares are not negative, so a sum of 0 means both are 0. The red bar is too low in green to
  // count as ink.
  EXPECT_EQ(Share(0, 210, 480, 310, ink) + Share(800, 210, 1280, 310, ink), 0.0);
}

TEST_F(SceneDrawingTest, TheCanvasIsScaledToTheWindowAndCentred) {
  // The window is opened again in another shape, since at 1280 × 720 the canvas has a scale of 1
  // and no bands to test.
  system.Close();
  ASSERT_TRUE(system.Open("test", 640, 480, false)) << system.error();  // taller than 16:9: bands above and below
  ASSERT_EQ(Screen::width(), 640);
  DrawScene([] {
    CameraAndLight();
    Widget<Image>("Corner", NewCanvas(), {-540, 260}, {200, 200})->color = Color::Red();  // top-left corner, 200 × 200
  });
  // Scale 0.5; the 640 × 360 canvas sits 60 pixels down: the square spans x 0–100, y 60–160.
  auto red = [](Color c) { return c.r > 0.9f && c.g < 0.1f; };
  EXPECT_EQ(Share(2, 62, 98, 158, red), 1.0);
  // These strips lie right of, above and below the square. The one above is in the band, where a
  // canvas that was not centred would draw.
  EXPECT_EQ(Share(102, 62, 200, 158, red) + Share(0, 0, 100, 58, red) + Share(0, 162, 100, 250, red), 0.0);
}

TEST_F(SceneDrawingTest, AClickInTheWindowReachesTheButtonUnderItThroughTheEventSystem) {
  // Static so that the listeners can reach it without a capture. It is set back to 0 because a
  // static keeps its value if the test is repeated in one process.
  static int clicks = 0;
  clicks = 0;
  LoadBuiltScene([] {
    engine::Transform* canvas = NewCanvas();
    auto* button = Widget<Button>("Reset", canvas, {0, 0}, {200, 100});  // x 540–740, y 310–410
    button->gameObject()->AddComponent<Image>();
    button->onClick.AddListener([] { ++clicks; });
    GameObject* locked = GameObject::Create("Locked");
    locked->transform()->SetParent(canvas, false);
    locked->AddComponent<CanvasGroup>()->interactable = false;
    auto* lockedButton = Widget<Button>("Locked button", locked->transform(), {400, 0}, {200, 100});
    lockedButton->gameObject()->AddComponent<Image>();
    // Adding 100 instead of 1 makes a wrongly accepted click stand out: the count would be 101,
    // not 2.
    lockedButton->onClick.AddListener([] { clicks += 100; });
  });
  Frames(1);
  auto click = [&](int x, int y) {
    // Press and release both go through SDL's own queue, so PumpEvents is tested along with the
    // button. One frame then handles the pair as a click.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
      SDL_PushEvent(&e);
    }
    system.PumpEvents();
    Frames(1);
  };
  click(640, 360);
  EXPECT_EQ(clicks, 1);
  click(300, 360);   // nothing there
  click(1040, 360);  // a button its group makes unusable
  EXPECT_EQ(clicks, 1);
}

TEST_F(SceneDrawingTest, TheEnabledCameraOfHighestDepthIsDrawnFromSoCutscenesSwitchByEnabling) {
  DrawScene([] {
    CameraAndLight();
    Box("Ahead", {0, 0, 5}, Color::Red());
    Box("Behind", {0, 0, -5}, Color::Green());
    GameObject* cutscene = GameObject::Create("Cutscene Camera");
    cutscene->transform()->SetEulerAngles({0, 180, 0});
    auto* view = cutscene->AddComponent<Camera>();
    view->clearFlags = CameraClearFlags::SolidColor;
    // Inactive at first, so the opening picture comes from the main camera and shows the red box.
    cutscene->SetActive(false);
  });
  // The green box is seen from its shaded side.
  auto green = [this] { return At(640, 360).g > 0.3f && At(640, 360).r < 0.05f; };
  EXPECT_EQ(At(640, 360), Color::Red());
  GameObject* main = GameObject::Find("Main Camera");
  GameObject* cutscene = nullptr;
  // The argument true includes inactive objects, which is needed because the cutscene camera is
  // still switched off here.
  for (Camera* c : Object::FindObjectsOfType<Camera>(true))
    if (c->gameObject()->name == "Cutscene Camera") cutscene = c->gameObject();
  ASSERT_NE(cutscene, nullptr);
  cutscene->SetActive(true);
  Redraw();
  EXPECT_EQ(At(640, 360), Color::Red()) << "at equal depth the main camera stays";
  main->SetActive(false);
  Redraw();
  EXPECT_TRUE(green()) << "the player's camera off: the cutscene's is drawn";
  EXPECT_EQ(Camera::Current(), cutscene->GetComponent<Camera>());
  main->SetActive(true);
  // Both cameras are active now, so the depth alone decides. Without it the main camera would win
  // the tie, as it did above.
  cutscene->GetComponent<Camera>()->depth = 1;
  Redraw();
  EXPECT_TRUE(green()) << "a higher depth wins";
}

TEST_F(SceneDrawingTest, ParticlesAreDrawnAsSpritesInFrontOfTheCamera) {
  DrawScene([] {
    CameraAndLight();
    auto* ps = GameObject::Create("Glow")->AddComponent<ParticleSystem>();
    ps->transform()->SetPosition({0, 0, 6});
    // No speed and no radius keep the particles on one point, and with the rate at 0 the burst of
    // 20 is the only source. Their sprites overlap at the centre and add up to nearly full white.
    ps->main.startSpeed = 0;
    ps->main.startSize = ps->main.endSize = 1.5f;
    ps->main.startColor = ps->main.endColor = Color::White();
    ps->emission.burstCount = 20;
    ps->emission.rateOverTime = 0;
    ps->shape.radius = 0;
  });
  const Color centre = At(640, 360);
  // The three channels can reach 3 in total, so 2.7 asks for an average above 0.9.
  EXPECT_GT(centre.r + centre.g + centre.b, 2.7f);
  EXPECT_EQ(At(640, 100), Color::Black()) << "a sprite 1.5 m across at 6 m covers about 160 pixels";
}

TEST_F(SceneDrawingTest, TheCloseButtonAsksTheSessionToQuit) {
  LoadBuiltScene([] {});
  Frames(1);
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  system.PumpEvents();
  // Closing the window only records a request, so the test can read it and go on.
  EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(SceneDrawingTest, TheFrameIsSplitByPassWithItsDrawsTrianglesAndPixels) {
  DrawScene([] {
    CameraAndLight();
    Box("Left", {-1, 0, 6}, Color::Red());
    Box("Right", {1, 0, 6}, Color::Green());
    // The alpha of 0.5 sends this cube to the blended pass, apart from the two solid ones.
    Box("Glass", {0, 0, 5}, Color{0, 0, 1, 0.5f});
    Widget<Image>("Panel", NewCanvas(), {0, 0}, {200, 100});
  });
  desktop::PassProfile& profile = *system.profile();
  // Switched on after DrawScene, so the totals hold just the one frame drawn and presented below.
  profile.SetOn(true);
  Redraw();
  system.Present();
  ASSERT_EQ(profile.frames(), 1u);
  const auto& pass = profile.totals();
  const auto at = [&](desktop::DrawPass p) { return pass[static_cast<size_t>(p)]; };
  // Both solid cubes in one instanced draw, the see-through one in a draw of its own.
  EXPECT_EQ(at(desktop::DrawPass::Opaque).draws, 1u);
  // A cube has 6 faces of 2 triangles, so two cubes make 24 and the glass one 12.
  EXPECT_EQ(at(desktop::DrawPass::Opaque).triangles, 24u);
  EXPECT_EQ(at(desktop::DrawPass::Blended).draws, 1u);
  EXPECT_EQ(at(desktop::DrawPass::Blended).triangles, 12u);
  EXPECT_EQ(at(desktop::DrawPass::Sky).draws, 0u);  // a solid background has no sky
  EXPECT_GE(at(desktop::DrawPass::Canvas).draws, 1u);
  // A unit cube's front face 5.5 m away covers (360 / tan 30° / 5.5)² pixels, and a sliver of its
  // side shows; the panel 200 × 100 of the reference canvas's, at the window's own scale.
  const double cube = std::pow(360 / std::tan(30 * Mathf::Deg2Rad) / 5.5, 2);
  // One front face is (623.5 / 5.5)², about 12,850 pixels. Two faces plus the slivers come to 2.2
  // times that, some 28,300, give or take 2,600.
  EXPECT_NEAR(static_cast<double>(at(desktop::DrawPass::Opaque).pixels), 2.2 * cube, 0.2 * cube);
  EXPECT_NEAR(static_cast<double>(at(desktop::DrawPass::Canvas).pixels), 20000, 2000);
  EXPECT_GT(at(desktop::DrawPass::Opaque).seconds, 0.0);
  // Counting goes on with the timing off.
  profile.SetOn(false);
  Redraw();
  system.Present();
  EXPECT_EQ(profile.frames(), 0u);
  // The totals stay empty with timing off, but lastFrame is still filled, so the triangle count
  // remains available.
  EXPECT_EQ(profile.lastFrame()[static_cast<size_t>(desktop::DrawPass::Opaque)].triangles, 24u);
}

TEST_F(SceneDrawingTest, OnceItsBuffersHaveGrownAFrameIsDrawnWithoutAllocating) {
  DrawScene([] {
    CameraAndLight();
    Box("Solid", {1, 0, 6}, Color::Red());
    Box("Glass", {-1, 0, 6}, Color{0, 0, 1, 0.5f});
    for (int i = 0; i < 20; ++i) {  // walking figures, every kind
      GameObject* walker = GameObject::Create("Walker");
      // The 20 walkers stand half a unit apart, from x = -5 to 4.5.
      walker->transform()->SetPosition({i * 0.5f - 5, -1, 8});
      Figure::Attach(walker, static_cast<FigureKind>(i % kFigureKinds), i);
      auto* animator = walker->AddComponent<Animator>();
      animator->applyRootMotion = true;
      animator->SetRuntimeAnimatorController(AnimatorController::Load("Mirelund/Animators/LocomotionController"));
      animator->SetBool("walk", true);
    }
    engine::Transform* canvas = NewCanvas();
    GameObject* panel = GameObject::Create("Panel", canvas);
    auto* group = panel->AddComponent<CanvasGroup>();
    group->alpha = 0.8f;
    group->interactable = false;
    auto* image = Widget<Image>("Bar", panel->transform(), {-300, 0}, {200, 50});
    image->SetFillAmount(0.5f);
    Widget<Button>("Button", panel->transform(), {0, 0}, {200, 50});
    GameObject* free = GameObject::Create("Free", panel->transform());
    free->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    Widget<Toggle>("Toggle", free->transform(), {0, 100}, {200, 50})->SetIsOnWithoutNotify(true);
    Widget<Slider>("Slider", free->transform(), {0, 200}, {200, 50});
    auto* label = Widget<engine::Text>("Label", canvas, {0, -200}, {150, 100});
    // The label is 150 wide and also has a line break, so the text is laid out both by wrapping
    // and by explicit lines.
    label->text = "A label long enough to wrap\nover several lines";
    GameObject* overlay = GameObject::Create("Overlay");
    // A second canvas with a higher order means the frame has canvases to sort as well as widgets
    // to draw.
    overlay->AddComponent<Canvas>()->sortingOrder = 1;
    Widget<Image>("Cover", overlay->transform(), {300, 0}, {100, 100});
    Widget<Image>("Turned", overlay->transform(), {-300, 0}, {100, 20})->transform()->SetLocalEulerAngles({0, 0, 30});
    auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->transform()->SetPosition({0, 0, 8});
  });
  Frames(30);  // the sparks fill the air
  // Two drawings after the sparks have built up let the buffers reach their full size; growth
  // during the measured frame would count as an allocation.
  Redraw();
  Redraw();
  size_t allocations = 0;
  {
    // The counter lives for a single Draw and is read before its scope ends, which keeps the scene
    // building and GoogleTest's own allocations out of the figure.
    sirens::testing::AllocationCounter counter;
    system.Draw();
    allocations = counter.count();
  }
  EXPECT_EQ(allocations, 0u);
}

}  // namespace
