// Canvas widgets: layout on the reference canvas, where clicks go and where they do not,
// toggles and sliders.
#include "tests/support/EngineFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

using namespace engine;

namespace {

// Builds canvases of buttons, toggles and sliders in code, drives them by object path, canvas
// point or fed mouse input, and checks which listeners ran. Clicks are queued, so each click needs
// a frame after it before its effect can be read. Buttons made by CountingButton raise a counter
// under their own name in clicks, which the tests read afterwards. Expected rectangles are worked
// out on a 1280 by 720 canvas with its middle at (640, 360) and y pointing up, and give the lower
// left corner followed by the size.
GameObject* Node(const char* name, GameObject* parent) { return GameObject::Create(name, parent->transform()); }

// A widget of size w x h with its pivot at (x, y) from the middle of its parent.
RectTransform* Place(GameObject* go, float x, float y, float w, float h) {
  RectTransform* rt = RectTransform::Of(go);
  rt->sizeDelta = {w, h};
  go->transform()->SetLocalPosition({x, y, 0});
  return rt;
}

class UiTest : public sirens::testing::EngineFixture {
 protected:
  // One test enlarges the screen. The size is set through a static call rather than on an object
  // of the scene, so it is put back here for the tests that follow.
  void TearDown() override {
    Screen::SetResolution(1280, 720);
    EngineFixture::TearDown();
  }

  // Adds a button that counts its clicks under name.
  Button* CountingButton(const char* name, GameObject* parent, float x = 0, float y = 0) {
    GameObject* go = Node(name, parent);
    Place(go, x, y, 100, 40);
    go->AddComponent<Image>();
    auto* b = go->AddComponent<Button>();
    // The listener keeps its own copy of the name but only a pointer to the fixture, so the button
    // must not fire after the fixture is gone.
    b->onClick.AddListener([this, n = std::string(name)] { ++clicks[n]; });
    return b;
  }

  // Alpha defaults to 1 so that a test can show the effect of one flag alone.
  CanvasGroup* Group(GameObject* go, bool interactable, bool blocks, float alpha = 1) {
    auto* g = go->AddComponent<CanvasGroup>();
    g->interactable = interactable;
    g->blocksRaycasts = blocks;
    g->alpha = alpha;
    return g;
  }

  // Clicks counted by button name. Reading a name that was never clicked inserts it with 0, so no
  // setup is needed, but two buttons of the same name would share a count.
  std::map<std::string, int> clicks;
};

// Each button but two is blocked in some way, and the log has to give the reason. The table pairs
// every path with the button that would count the click and the reason expected.
TEST_F(UiTest, AClickByPathReachesOnlyAnActiveInteractableVisibleButton) {
  LoadBuiltScene([this] {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = Node("Panel", canvas);
    CountingButton("Play", panel);
    // The click is aimed at the text, which has no button of its own, so it has to climb to the
    // parent to be counted.
    Node("Label", CountingButton("Framed", panel)->gameObject())->AddComponent<Text>()->text = "Go";
    CountingButton("Locked", panel)->interactable = false;
    CountingButton("Switched", panel)->SetEnabled(false);
    GameObject* hidden = Node("Hidden", canvas);
    // Several reasons to refuse hold at once here. The table expects "not interactable", so that
    // reason has to win over "its control group hides it".
    Group(hidden, false, false, 0);  // what hiding a group of controls does
    CountingButton("Behind", hidden);
    GameObject* frozen = Node("Frozen", canvas);
    Group(frozen, false, true);
    CountingButton("Cold", frozen);
    GameObject* ghost = Node("Ghost", canvas);
    // Still interactable, so the refusal can come only from the group not blocking raycasts, and
    // the message differs from Frozen's.
    Group(ghost, true, false);
    CountingButton("Through", ghost);
    GameObject* off = Node("Off", canvas);
    CountingButton("Asleep", off);
    off->SetActive(false);
    GameObject* other = GameObject::Create("Other");
    // Only the canvas component is off and the object stays active, which must give a different
    // reason from an inactive object.
    other->AddComponent<Canvas>()->SetEnabled(false);
    CountingButton("Dark", other);
  });
  Frames(1);
  struct Case {
    const char* path;
    const char* button;
    const char* ignored;  // null: the click is delivered
  };
  // The button is listed apart from the path because the two differ for Framed, where the click
  // goes to its label.
  const Case cases[] = {
      {"Canvas/Panel/Play", "Play", nullptr},
      {"Canvas/Panel/Framed/Label", "Framed", nullptr},
      {"Canvas/Panel/Locked", "Locked", "the control is not interactable"},
      {"Canvas/Panel/Switched", "Switched", "there is no enabled control there"},
      {"Canvas/Hidden/Behind", "Behind", "the control is not interactable"},
      {"Canvas/Frozen/Cold", "Cold", "the control is not interactable"},
      {"Canvas/Ghost/Through", "Through", "its control group hides it"},
      {"Canvas/Off/Asleep", "Asleep", "the object is inactive"},
      {"Other/Dark", "Dark", "the control is on no enabled canvas"},
  };
  for (const Case& c : cases) {
    // Several cases expect the same text, so a line left over from an earlier case could make a
    // later one pass.
    log.Clear();
    EventSystem::Click(c.path);
    // Holds because no button appears in two cases; its count is still untouched when its turn
    // comes.
    EXPECT_EQ(clicks[c.button], 0) << "clicks wait for the next input step";
    Frames(1);
    EXPECT_EQ(clicks[c.button], c.ignored ? 0 : 1) << c.path;
    if (c.ignored) {
      EXPECT_TRUE(log.Contains(std::string("ignored: ") + c.ignored)) << c.path;
    }
  }
  log.Clear();
  EventSystem::Click("Canvas/Nowhere");
  Frames(1);
  EXPECT_TRUE(log.Contains(LogType::Warning, "no object at 'Canvas/Nowhere'"));
}

TEST_F(UiTest, RectTransformsLayOutFromAnchorsPivotsPositionsAndScales) {
  RectTransform *fixed = nullptr, *stretched = nullptr, *corner = nullptr, *inScaled = nullptr;
  LoadBuiltScene([&] {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    // The centre lies at (640 - 175, 360 + 45) = (465, 405); taking off half the size gives the
    // corner (365, 380).
    fixed = Place(Node("Fixed", canvas), -175, 45, 200, 50);
    stretched = RectTransform::Of(Node("Stretched", canvas));
    stretched->anchorMin = {0, 0};
    stretched->anchorMax = {1, 1};
    // With the anchors apart, sizeDelta is added to the span between them: 1280 - 40 = 1240 wide
    // and 720 - 20 = 700 high.
    stretched->sizeDelta = {-40, -20};  // 20 and 10 in from each edge
    corner = RectTransform::Of(Node("Corner", canvas));
    corner->anchorMin = corner->anchorMax = {1, 1};
    // Anchor and pivot both sit at the top right, so the anchored position is the gap between the
    // two corners: the widget's top right corner lands on (1270, 710).
    corner->pivot = {1, 1};
    corner->sizeDelta = {100, 50};
    corner->SetAnchoredPosition({-10, -10});
    GameObject* panel = Node("Scaled", canvas);
    Place(panel, 100, 0, 400, 200);
    // The panel's scale halves Inner's offset from 100 to 50 and its size from 100 to 50, so its
    // centre is at x = 640 + 100 + 50 = 790 and its left edge at 765.
    panel->transform()->SetLocalScale({0.5f, 0.5f, 1});
    inScaled = Place(Node("Inner", panel), 100, 0, 100, 100);
  });
  Frames(1);
  EXPECT_EQ(fixed->GetCanvasRect(), (Rect{640 - 175 - 100, 360 + 45 - 25, 200, 50}));
  EXPECT_EQ(stretched->GetCanvasRect(), (Rect{20, 10, 1240, 700}));
  EXPECT_EQ(stretched->size(), Vector2(1240, 700));
  EXPECT_EQ(corner->GetCanvasRect(), (Rect{1280 - 10 - 100, 720 - 10 - 50, 100, 50}));
  // Local positions count from the middle of the canvas: 1270 - 640 = 630 and 710 - 360 = 350.
  EXPECT_EQ(corner->transform()->localPosition(), Vector3(630, 350, 0)) << "anchored position is kept as a local one";
  EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10));
  EXPECT_EQ(inScaled->GetCanvasRect(), (Rect{640 + 100 + 50 - 25, 360 - 25, 50, 50})) << "a parent's scale scales place and size";
}

TEST_F(UiTest, PointerClicksGoToTheTopmostControlUnderThePointer) {
  Button *back = nullptr, *front = nullptr, *locked = nullptr;
  GameObject* ghost = nullptr;
  LoadBuiltScene([&] {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    // Back spans x 590 to 690 and Front 630 to 730. The press at 600 can hit only Back, while the
    // one at 660 lies on both and must go to Front.
    back = CountingButton("Back", canvas, 0, 0);
    front = CountingButton("Front", canvas, 40, 0);  // overlaps Back's right half, drawn later
    Node("Label", front->gameObject())->AddComponent<Text>();
    locked = CountingButton("Locked", canvas, -300, 0);
    locked->interactable = false;
    // Made after Locked but moved to the front of the sibling list, so it is drawn earlier and
    // Locked lies over it on the same rectangle.
    CountingButton("Under", canvas, -300, 0)->transform()->SetAsFirstSibling();
    ghost = Node("Ghost", canvas);
    // Ghost's image covers Beneath completely, but its group blocks no raycasts, so the press at x
    // = 940 has to pass through it.
    Group(ghost, true, false);
    Place(ghost, 300, 0, 100, 40)->gameObject()->AddComponent<Image>();
    CountingButton("Beneath", canvas, 300, 0)->transform()->SetAsFirstSibling();
  });
  Frames(1);
  const Vector2 middle{640, 360};
  // The label was never given a size, so this relies on its default rectangle reaching (660, 360).
  EXPECT_EQ(EventSystem::Raycast(middle + Vector2(20, 0)), front->gameObject()->transform()->GetChild(0)->gameObject())
      << "the label over the button is hit; the click goes up to its button";
  // A null name means that no button at all may count the press, either because a locked one takes
  // it or because nothing is there.
  const std::pair<Vector2, const char*> presses[] = {
      {middle + Vector2(-40, 0), "Back"},  {middle + Vector2(20, 0), "Front"},  {middle + Vector2(-300, 0), nullptr},
      {middle + Vector2(300, 0), "Beneath"}, {middle + Vector2(0, 200), nullptr},
  };
  for (const auto& [point, name] : presses) {
    clicks.clear();
    EventSystem::ClickAt(point);
    Frames(1);
    int total = 0;
    // Summed over all buttons, so a press that also reached a second one shows up. For the press
    // on Locked, a sum of 0 means that Under got nothing either.
    for (const auto& [n, count] : clicks) total += count;
    EXPECT_EQ(total, name ? 1 : 0) << point.x << "," << point.y;
    if (name) {
      EXPECT_EQ(clicks[name], 1) << name;
    }
  }
  EXPECT_EQ(clicks["Under"], 0) << "a locked control on top swallows the click";
}

TEST_F(UiTest, TheMouseClicksThroughTheScreenToCanvasMapping) {
  LoadBuiltScene([&] {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    CountingButton("Corner", canvas, 540, 300);  // near the top-right corner of the canvas
  });
  Frames(1);
  // The scale is 2560 / 1280 = 2; 720 x 2 = 1440 leaves 160 of the 1600 px over, which is split
  // between the two bands.
  Screen::SetResolution(2560, 1600);  // twice the size, with 80 px bands above and below
  // x is 2360 / 2 = 1180 and y is (1400 - 80) / 2 = 660, which is the button's centre, (640 + 540,
  // 360 + 300).
  EXPECT_EQ(Canvas::ScreenToCanvas({2560 - 200, 1600 - 80 - 120}), Vector2(1180, 660));
  EXPECT_EQ(Canvas::CanvasToScreen({1180, 660}), Vector2(2360, 1400));
  Input::FeedMousePosition({2360, 1400, 0});
  Input::FeedMouseButton(0, true);
  // Press and release arrive before the same frame, and a click that short must not be lost.
  Input::FeedMouseButton(0, false);
  Frames(1);
  EXPECT_EQ(clicks["Corner"], 1);

  // Pressing on the button and letting go elsewhere is no click.
  Input::FeedMouseButton(0, true);
  // The press needs a frame of its own while the pointer is still on the button; otherwise the
  // move below would come first and nothing would have been pressed.
  Frames(1);
  Input::FeedMousePosition({100, 100, 0});
  Input::FeedMouseButton(0, false);
  Frames(1);
  EXPECT_EQ(clicks["Corner"], 1);
}

TEST_F(UiTest, TogglesReportChangesAndSlidersStayInTheirRange) {
  Toggle* toggle = nullptr;
  Slider* slider = nullptr;
  LoadBuiltScene([&] {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* t = Node("Sound", canvas);
    Place(t, 0, 0, 50, 50);
    t->AddComponent<Image>();
    toggle = t->AddComponent<Toggle>();
    GameObject* s = Node("Speed", canvas);
    Place(s, 0, -200, 400, 20);  // spans x 440 .. 840
    s->AddComponent<Image>();
    slider = s->AddComponent<Slider>();
  });
  Frames(1);
  std::vector<bool> heard;
  // Added once the scene is up, so heard holds only what the steps below cause: the two clicks
  // give true, then false.
  toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  EventSystem::Click("Canvas/Sound");
  Frames(1);
  EventSystem::Click("Canvas/Sound");
  Frames(1);
  toggle->SetIsOn(false);  // no change, no call
  // Changes the state without a call, so the toggle ends up on although the last value heard was
  // false.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_TRUE(toggle->isOn());

  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  // The expected list of values begins with 10, so this change of range must not itself report a
  // new value.
  slider->SetRange(0, 10);
  for (const auto& [in, out] : {std::pair{12.0f, 10.0f}, std::pair{-3.0f, 0.0f}, std::pair{4.25f, 4.25f}}) {
    slider->SetValue(in);
    EXPECT_FLOAT_EQ(slider->value(), out) << in;
  }
  // Rounds the present 4.25 to 4 at once, without waiting for the next SetValue, and reports it.
  slider->SetWholeNumbers(true);
  EXPECT_FLOAT_EQ(slider->value(), 4.0f);
  // The value 4 now lies below the minimum and is pulled up to 5, which is reported as well.
  slider->SetRange(5, 8);
  EXPECT_FLOAT_EQ(slider->value(), 5.0f);
  EXPECT_EQ(values, (std::vector<float>{10, 0, 4.25f, 4, 5}));
  // The bar's middle is at y = 360 - 200 = 160. The click gives 7.25, which becomes 7 because
  // whole numbers are still on.
  EventSystem::ClickAt({440 + 300, 160});  // three quarters along the bar
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 7.0f) << "5 + 0.75 x 3, rounded";
}

TEST_F(UiTest, AListenerThatThrowsIsLoggedAndTheFrameGoesOn) {
  Button* b = nullptr;
  LoadBuiltScene([&] {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    b = CountingButton("Faulty", canvas);
  });
  Frames(1);
  // Joins the counting listener that CountingButton added earlier, so the same click runs one that
  // works and one that throws.
  b->onClick.AddListener([] { throw std::runtime_error("broken handler"); });
  EventSystem::Click("Canvas/Faulty");
  // The first frame delivers the click and the exception; the second shows that the loop still
  // runs and that the click is not delivered again.
  Frames(2);
  EXPECT_TRUE(log.Contains(LogType::Exception, "broken handler"));
  EXPECT_EQ(clicks["Faulty"], 1);
}

}  // namespace
