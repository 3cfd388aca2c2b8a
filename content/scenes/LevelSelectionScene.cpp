/*
 * Builds the level selection screen for both careers from one layout. Each public function creates
 * its own screen component and passes it to BuildScreen in a Family, which holds everything that
 * differs between the two. BuildScreen lays the parts on one canvas from back to front: the group
 * tabs and level panels, the mode panel that covers them, then the loading screen. The builders
 * also hand the objects they make to the screen component, and the buttons call back into it.
 * Choosing a group goes through ChooseGroup, from a tab or from the career button.
 */
#include "content/scenes/LevelSelectionScene.h"

#include "content/scenes/MenuLinks.h"
#include "content/scenes/MenuParts.h"
#include "content/scenes/MenuSettings.h"
#include "content/scenes/PopupControlObject.h"
#include "content/scenes/Widgets.h"
#include "menus/Tarro_CrossPromotion.h"
#include "menus/Tarro_LevelSelection.h"
#include "menus/Tarro_LevelSelection_Amb.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Text.h"

#include <array>

namespace content {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace {
const Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kTopLeft{0, 1}, kBottom{0.5f, 0};
// Their product, 20, has to match kGroupSize; otherwise the level numbers of neighbouring groups
// would overlap or leave gaps.
constexpr int kColumns = 5, kRows = 4;
// Five columns take 5 * 150 + 4 * 20 = 830 of the panel's 1280, and four rows take 4 * 86 + 3 * 20
// = 404 of its 520, below a heading strip of 70.
constexpr float kCellWidth = 150, kCellHeight = 86, kCellGap = 20;
constexpr float kClickLength = 0.08f;     // seconds of the level buttons' click
const engine::Color kUnseen{1, 1, 1, 0};  // an icon image until its first icon

struct GroupLook {
  const char* panel;  // the group panel's object
  const char* tab;    // the tab's object
  const char* tabText;
  const char* heading;
};
// The index is the group number used throughout, so the order must match LevelsPanel, LevelsPanel2
// and LevelsPanel3. The level ranges are plain text and do not follow a change of the group size.
constexpr std::array<GroupLook, LevelSelectionScreen::kGroups> kGroupLooks = {
    GroupLook{"LevelsPanel", "Stunt", "Stunt 1-20", "STUNT  -  levels 1 to 20"},
    GroupLook{"LevelsPanel2", "Parking", "Parking 21-40", "PARKING  -  levels 21 to 40"},
    GroupLook{"LevelsPanel3", "Race", "Race 41-60", "RACE  -  levels 41 to 60"}};

// One family's screen: the component, its title and the bindings that set the group's mode name
// (and, on the ambulance screen, store the group in "modetype").
struct Family {
  LevelSelectionScreen* screen;
  const char* title;
  engine::Color color;
  // May be true only if screen is a Tarro_LevelSelection_Amb, because ChooseGroup casts on the
  // strength of it.
  bool storesModeType;
  Scenes next;
};

// The group tabs, and the colours that mark the chosen one.
struct Tabs {
  std::array<engine::Ref<engine::Image>, LevelSelectionScreen::kGroups> faces;
  engine::Color chosen, other;
};

// Opens group g's panel and closes the others, after the screen has taken the group's name, and
// marks g's tab.
void ChooseGroup(LevelSelectionScreen& screen, int g, bool storesModeType, const Tabs& tabs) {
  screen.setmodename(g);
  // An unchecked cast: the flag is the only thing that tells which type the screen has.
  if (storesModeType) static_cast<Tarro_LevelSelection_Amb&>(screen).givedatause(g);
  const std::array<engine::Ref<GameObject>*, 3> panels = {&screen.LevelsPanel, &screen.LevelsPanel2,
                                                          &screen.LevelsPanel3};
  // Every panel and tab is set on each call, so the result does not depend on which group was open
  // before.
  for (int i = 0; i < LevelSelectionScreen::kGroups; ++i) {
    if (*panels[i]) (*panels[i])->SetActive(i == g);
    if (tabs.faces[i]) tabs.faces[i]->color = i == g ? tabs.chosen : tabs.other;
  }
}

// A level button named by its number inside the group: child 0 marks a level already beaten,
// child 1 is the level's number in the career, child 2 marks a locked level. The next level to
// play shows neither mark.
void BuildLevelButton(LevelSelectionScreen& screen, Transform* panel, int group, int position) {
  const int column = position % kColumns, row = position / kColumns;
  // Counts columns from the middle one and rows downwards. Position 7 is column 2, row 1, so x is
  // 0 and y is -70 - 106 = -176; position 0 is at x -340, y -70.
  const Vector2 at{(column - (kColumns - 1) * 0.5f) * (kCellWidth + kCellGap), -70 - row * (kCellHeight + kCellGap)};
  const std::string name = engine::Str(position + 1);
  // With groups of 20, position 7 of group 1 shows level 28, while its object is named "8".
  const std::string level = engine::Str(group * LevelSelectionScreen::kGroupSize + position + 1);
  auto* face = Widget<engine::Image>(name.c_str(), panel, kTop, at, {kCellWidth, kCellHeight});
  face->color = menu::kNext;
  Transform* t = face->transform();
  // The child numbers come from the order of creation, so "Done", "Number" and "Locked" must be
  // made in this order and anything new added after them.
  auto* done = Filling<engine::Image>("Done", t);
  done->color = menu::kGo;
  // Takes no pointer hits, so they go to the face, which carries the button.
  done->raycastTarget = false;
  menu::Picture("Tick", done->transform(), {1, 1}, {-6, -6}, {30, 30}, "Menus/tick");
  Label("Number", t, kCentre, {0, 0}, {kCellWidth, kCellHeight}, 38, level, engine::TextAnchor::MiddleCenter);
  auto* locked = Filling<engine::Image>("Locked", t);
  locked->color = {0.2f, 0.22f, 0.27f, 1};
  locked->raycastTarget = false;
  // The locked cover fills the whole button, the first label included, so it brings its own dimmed
  // number, moved left to make room for the lock.
  Label("Number", locked->transform(), kCentre, {-14, 0}, {kCellWidth, kCellHeight}, 38, level,
        engine::TextAnchor::MiddleCenter)
      ->color = {0.45f, 0.47f, 0.53f, 1};
  menu::Picture("Lock", locked->transform(), {1, 0}, {-8, 8}, {34, 34}, "Menus/lock", menu::kTextDim);
  // Passes only the place inside the group, from 0: the button named "8" sends 7 in all three
  // panels. The group has to be set on the screen beforehand, through ChooseGroup.
  Bind(face->gameObject()->AddComponent<engine::Button>(), &screen,
       [position](LevelSelectionScreen& s) { s.currentlevelselect(position); });
}

Tabs BuildGroups(const Family& f, Transform* canvas) {
  LevelSelectionScreen& screen = *f.screen;
  const std::array<engine::Ref<GameObject>*, 3> panels = {&screen.LevelsPanel, &screen.LevelsPanel2,
                                                          &screen.LevelsPanel3};
  Tabs tabs{{}, f.color, menu::kQuiet};
  std::array<engine::Button*, LevelSelectionScreen::kGroups> buttons{};
  for (int g = 0; g < LevelSelectionScreen::kGroups; ++g) {
    // The tabs stand at x -420, -120 and 180 with gaps of 20, left of centre so that the "Modes"
    // button fits at 450.
    buttons[g] = menu::Button(kGroupLooks[g].tab, canvas, kTop, {(g - 1) * 300.0f - 120, -130}, {280, 60},
                              kGroupLooks[g].tabText, f.color, 26);
    // The click handlers each copy tabs, so they are bound in a second loop, once all faces are
    // in; a copy taken here would lack the later ones.
    tabs.faces[g] = buttons[g]->GetComponent<engine::Image>();
    // The group's panel of buttons; all three are active at first, so the screen finds their
    // buttons on its first frame, under the mode panel that covers them.
    GameObject* panel = Place(kGroupLooks[g].panel, canvas, kTop, {0, -200}, {1280, 520});
    Label("Heading", panel->transform(), kTop, {0, 0}, {900, 44}, 30, kGroupLooks[g].heading,
          engine::TextAnchor::MiddleCenter)
        ->color = menu::kTextDim;
    for (int i = 0; i < kColumns * kRows; ++i) BuildLevelButton(screen, panel->transform(), g, i);
    *panels[g] = panel;
  }
  // Each tab chooses its group.
  for (int g = 0; g < LevelSelectionScreen::kGroups; ++g)
    Bind(buttons[g], &screen,
         [g, stores = f.storesModeType, tabs](LevelSelectionScreen& s) { ChooseGroup(s, g, stores, tabs); });
  Bind(menu::Button("Modes", canvas, kTop, {450, -130}, {200, 60}, "Modes", menu::kQuiet, 26), &screen,
       [](LevelSelectionScreen& s) { s.BackMoodBtn(); });
  // The mode panel needs the tabs too, as its career button also chooses a group.
  return tabs;
}

// The promotion banner of the developer's games, at the foot of the mode panel.
void BuildPromotion(Transform* parent, const MenuSettings& settings, const MenuLinks& links) {
  // Builds both forms of the promotion, banner and frame, and gives the component the parts of
  // each. Icons and the banner's name start out blank.
  GameObject* root = Place("PromotionPanel", parent, kBottom, {0, 24}, {520, 100});
  auto* promotion = root->AddComponent<Tarro_CrossPromotion>();
  promotion->Developr = settings.developer;
  promotion->PromoType = Promo::Banner;
  promotion->RepeatRate = settings.promotionRepeatRate;
  promotion->StoreAddress = links.storePage;
  promotion->PromotionPanel = root;
  auto* banner = Filling<engine::Image>("BannerPanel", root->transform());
  banner->color = menu::kPanel;
  promotion->BannerPanel = banner->gameObject();
  promotion->Icon_banner = menu::Picture("Icon", banner->transform(), {0, 0.5f}, {12, 0}, {80, 80}, "", kUnseen);
  Label("More", banner->transform(), {0, 1}, {108, -12}, {400, 30}, 20, "More from us")->color = menu::kTextDim;
  promotion->Name_banner = Label("Name", banner->transform(), {0, 0}, {108, 16}, {400, 44}, 32, "");
  Bind(banner->gameObject()->AddComponent<engine::Button>(), promotion,
       [](Tarro_CrossPromotion& p) { p.OpenPromoGame(); });
  auto* frame = Filling<engine::Image>("FramePanel", root->transform());
  frame->color = menu::kPanel;
  promotion->FramePanel = frame->gameObject();
  promotion->Icon_frame = menu::Picture("Icon", frame->transform(), kCentre, {0, 0}, {90, 90}, "", kUnseen);
  Bind(frame->gameObject()->AddComponent<engine::Button>(), promotion,
       [](Tarro_CrossPromotion& p) { p.OpenPromoGame(); });
  // The type set above is the banner, so the frame, which fills the same area, starts hidden.
  frame->gameObject()->SetActive(false);
}

// The career / free choice, covering the groups until career is chosen.
void BuildModePanel(const Family& f, Transform* canvas, const Tabs& tabs, const MenuSettings& settings,
                    const MenuLinks& links) {
  LevelSelectionScreen& screen = *f.screen;
  // Made after the group panels, so it is drawn over them.
  engine::Image* panel = menu::Backdrop("ModePanel", canvas, menu::kBackground);
  Transform* root = panel->transform();
  menu::Title(root, f.title);
  engine::Button* career =
      menu::Button("Career", root, kCentre, {-230, 30}, {400, 220}, "CAREER\n60 levels in 3 groups", f.color, 38);
  // The three level panels lie at the same place and are built active. Choosing group 0 leaves
  // only the first one open and marks its tab, so the player never starts on a stack of panels.
  Bind(career, &screen, [stores = f.storesModeType, tabs](LevelSelectionScreen& s) {
    s.CareerMode();
    ChooseGroup(s, 0, stores, tabs);
  });
  engine::Button* free =
      menu::Button("Free mode", root, kCentre, {230, 30}, {400, 220}, "FREE MODE\nno clock, no goals", menu::kGo, 38);
  // Chooses no group, unlike career, as free mode has no levels to pick.
  Bind(free, &screen, [](LevelSelectionScreen& s) { s.FreeMode(); });
  Bind(menu::Button("Back", root, kTopLeft, {24, -24}, {170, 56}, "< Back", menu::kQuiet, 26), &screen,
       [](LevelSelectionScreen& s) { s.BackBtn(); });
  BuildPromotion(root, settings, links);
  screen.ModePanel = panel->gameObject();
}

// Expects the screen component to exist already and fills in its fields while building the canvas
// around it. The order of the calls is the drawing order, so a new part belongs before whatever
// has to cover it.
void BuildScreen(const Family& f) {
  const MenuSettings settings = MenuSettings::Load();
  const MenuLinks links = MenuLinks::Load();
  LevelSelectionScreen& screen = *f.screen;
  screen.Locked = true;
  screen.PreviousScene = Scenes::MainMenu;
  screen.NextScene = f.next;
  auto* click = screen.gameObject()->AddComponent<engine::AudioSource>();
  click->clip = engine::AudioClip::Create("Click", kClickLength);
  // Otherwise the click would sound once as the scene opens.
  click->playOnAwake = false;
  screen.ButtonClick = click;

  menu::SceneCamera();
  Transform* canvas = menu::Canvas("Level selection UI");
  menu::ScreenBackdrop(canvas);
  menu::Title(canvas, f.title, 40, 52);
  Bind(menu::Button("Back", canvas, kTopLeft, {24, -24}, {170, 56}, "< Back", menu::kQuiet, 26), &screen,
       [](LevelSelectionScreen& s) { s.BackBtn(); });
  const Tabs tabs = BuildGroups(f, canvas);
  BuildModePanel(f, canvas, tabs, settings, links);
  // Built after the groups and the mode panel, so that it covers both while the next scene loads.
  screen.loadingScreen = menu::LoadingScreen(canvas, LevelSelectionScreen::kLoadingWait);
  BuildPopupControl(settings);
}
}  // namespace

void BuildLevelSelectionScene() {
  auto* screen = GameObject::Create("Level selection")->AddComponent<Tarro_LevelSelection>();
  // The flag is false because this screen is not the ambulance type that ChooseGroup would cast
  // to.
  BuildScreen({screen, "FIRE TRUCK CAREER", menu::kFireRed, false, Scenes::PlayerSelection});
}

void BuildLevelSelectionAmbScene() {
  auto* screen = GameObject::Create("Level selection")->AddComponent<Tarro_LevelSelection_Amb>();
  // True fits here, as the component made above is the ambulance type itself.
  BuildScreen({screen, "AMBULANCE CAREER", menu::kRescueBlue, true, Scenes::PlayerSelection_Amb});
}

}  // namespace content
