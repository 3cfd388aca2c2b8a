// Figures and glowing surfaces drawn into a real window: a figure's head, shirt and trousers where
// a body has them, nothing of a figure switched off, and a lamp that glows with no light about.
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Renderer.h"
#include "platform/figures/Figure.h"
#include "tests/platform/desktop/WindowFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class FigureDrawingTest : public sirens::testing::WindowFixture {};

// A camera 3 m before the origin at chest height, looking along +z into a black background.
void Camera3m(bool lit) {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  auto* view = camera->AddComponent<Camera>();
  view->backgroundColor = Color::Black();
  view->clearFlags = CameraClearFlags::SolidColor;
  camera->transform()->SetPosition({0, 0.9f, -3});
  if (lit) GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({30, 20, 0});
}

TEST_F(FigureDrawingTest, AFigureShowsItsHeadShirtAndTrousersWhereABodyHasThem) {
  DrawScene([] {
    Camera3m(true);
    FigureLook look;
    look.height = 1.8f;
    look.hair = FigureHair::Bald;
    look.skin = {0.9f, 0.8f, 0.1f, 1};  // yellow, to tell it apart
    look.shirt = {0.1f, 0.9f, 0.1f, 1};
    look.trousers = {0.1f, 0.1f, 0.9f, 1};
    GameObject* person = GameObject::Create("Person");
    person->transform()->SetEulerAngles({0, 180, 0});  // facing the camera
    Figure::Attach(person, look);
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->transform()->SetPosition({1.5f, 0, 0});
    Figure::Attach(hidden, look)->SetEnabled(false);
  });
  auto shirt = [](Color c) { return c.g > 2 * c.r && c.g > 2 * c.b; };
  auto trousers = [](Color c) { return c.b > 2 * c.r && c.b > 2 * c.g; };
  auto skin = [](Color c) { return c.r > 2 * c.b && c.g > 2 * c.b; };
  // The camera sees 3.46 m from top to bottom at the figure: 1.8 m tall spans rows 173 to 547.
  EXPECT_GT(Share(610, 185, 670, 205, skin), 0.4) << "the head";
  EXPECT_GT(Share(600, 240, 680, 290, shirt), 0.5) << "the chest";
  EXPECT_GT(Share(605, 380, 675, 500, trousers), 0.3) << "the legs";
  auto drawn = [](Color c) { return c.r + c.g + c.b > 0.05f; };
  EXPECT_EQ(Share(0, 40, 560, 720, drawn), 0.0) << "nothing beside it";
  EXPECT_EQ(Share(760, 40, 1280, 720, drawn), 0.0) << "the hidden one (below the frame rate's corner)";
}

TEST_F(FigureDrawingTest, ALampGivesOffItsLightWithNoLightAbout) {
  DrawScene([] {
    Camera3m(false);
    GameObject* lamp = GameObject::CreatePrimitive(PrimitiveType::Cube);
    lamp->transform()->SetPosition({0, 0.9f, 0});
    auto* renderer = lamp->GetComponent<Renderer>();
    renderer->material.color = {0.05f, 0, 0, 1};
    renderer->material.emission = {0.9f, 0.1f, 0, 1};
  });
  const Color c = At(640, 360);
  EXPECT_GT(c.r, 0.85f);
  EXPECT_LT(c.g, 0.2f);
}

}  // namespace
