/*
 * Builds the main menu's object tree in code and wires its buttons to the scripts behind them.
 * BuildMainMenuScene loads the settings and links, creates the camera, the canvas and the menu
 * script, then calls one builder for each part of the screen. The builders add widgets under the
 * shared canvas and store in the scripts' fields the objects that the scripts work on later. The
 * call order matters: later siblings draw over earlier ones, the bottom row needs the reset panel
 * it opens, and the rating dialog needs the button that the bottom row creates.
 */
#include "content/scenes/MainMenuScene.h"

#include "content/scenes/MenuLinks.h"
#include "content/scenes/MenuParts.h"
#include "content/scenes/MenuSettings.h"
#include "content/scenes/PopupControlObject.h"
#include "content/scenes/Widgets.h"
#include "menus/Cp_Script.h"
#include "menus/RateUs.h"
#include "menus/StoreLink.h"
#include "menus/Tarro_MainMenu.h"
#include "platform/engine/Text.h"
#include "platform/ui/Toggle.h"

namespace content {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using Menu = Tarro_MainMenu;

namespace {
// Anchors are fractions of the parent with y upward, so {0, 1} is the top-left corner and offsets
// from it go down with a negative y.
const Vector2 kCentre{0.5f, 0.5f}, kBottom{0.5f, 0}, kTopLeft{0, 1};
constexpr int kStars = 5;

void BuildHeader(Menu& menu, Transform* canvas) {
  menu::ScreenBackdrop(canvas);
  menu::Title(canvas, "SIRENS", 50, 84);
  Label("Subtitle", canvas, {0.5f, 1}, {0, -140}, {1000, 40}, 28, "Fire and rescue in a living city",
        engine::TextAnchor::MiddleCenter)
      ->color = menu::kTextDim;
  menu.coinText = menu::CoinBadge(canvas);

  // The sound toggle: its box ticked means muted.
  auto* sound = Widget<engine::Image>("Sound", canvas, kTopLeft, {24, -24}, {210, 56});
  sound->color = menu::kPanel;
  auto* toggle = sound->gameObject()->AddComponent<engine::Toggle>();
  Label("Label", sound->transform(), {1, 0.5f}, {-12, 0}, {140, 50}, 26, "Mute", engine::TextAnchor::MiddleLeft);
  menu.musicbtn = toggle;
  // The listener lives in the toggle, so it holds a Ref and tests it instead of keeping a bare
  // pointer to the menu. It drops the toggle's new value, as enablesound takes no argument; the
  // script has the toggle itself through musicbtn.
  const engine::Ref<Menu> self(&menu);
  toggle->onValueChanged.AddListener([self](bool) {
    if (self) self->enablesound();
  });
}

void BuildCareers(Menu& menu, Transform* canvas) {
  struct Career {
    const char* name;
    const char* text;
    float x;
    engine::Color color;
    void (Menu::*choose)();
  };
  // The centres lie 460 apart and each button is 400 wide, which leaves a gap of 60 between the
  // two careers.
  for (const Career& c : {Career{"Fire truck", "FIRE TRUCK\n60 levels", -230, menu::kFireRed, &Menu::FireTruck_mode},
                          Career{"Ambulance", "AMBULANCE\n60 levels", 230, menu::kRescueBlue, &Menu::Ambulance_Mode}}) {
    engine::Button* button = menu::Button(c.name, canvas, kCentre, {c.x, 20}, {400, 220}, c.text, c.color, 44);
    // PlayBtn runs before the career's own method. The method pointer is copied into the lambda
    // because c refers to a table entry that is gone once the loop ends.
    Bind(button, &menu, [choose = c.choose](Menu& m) {
      m.PlayBtn();
      (m.*choose)();
    });
  }
  Bind(menu::Button("How to drive", canvas, kCentre, {0, -150}, {320, 64}, "How to drive", menu::kGo, 30), &menu,
       [](Menu& m) { m.HowToDrive(); });
}

// The star dialog: the rate-us object's first child holds the dim layer and the panel with the
// stars and the two choices. The dialog's button on the menu opens it.
GameObject* BuildRateUs(Transform* canvas, const MenuSettings& settings, const MenuLinks& links,
                        engine::Button* opener) {
  auto* rate = Filling<RateUs>("RateUs", canvas);
  rate->RatingStar = settings.ratingStar;
  rate->StoreAddress = links.storePage;
  rate->rateUsBtn = opener->gameObject();
  GameObject* dialog = Area("Dialog", rate->transform());
  rate->DarkImage = menu::Backdrop("DarkImage", dialog->transform(), menu::kDim)->gameObject();
  auto* panel = Widget<engine::Image>("TweenPanel", dialog->transform(), kCentre, {0, 0}, {700, 400});
  panel->color = menu::kPanel;
  rate->TweenPanel = panel->gameObject();
  Transform* box = panel->transform();
  Label("Title", box, {0.5f, 1}, {0, -24}, {640, 50}, 40, "Enjoying Sirens?", engine::TextAnchor::MiddleCenter);
  Label("Text", box, {0.5f, 1}, {0, -80}, {640, 40}, 24, "Tap a star to rate the game",
        engine::TextAnchor::MiddleCenter)
      ->color = menu::kTextDim;
  // Stars count from 1 and are centred on the third: star 1 sits at -220, star 3 at 0 and star 5
  // at 220, with 14 between neighbours of width 96. Another kStars would need another middle than
  // 3.
  for (int k = 1; k <= kStars; ++k) {
    const std::string name = engine::Str("Star ", k);
    engine::Image* slot =
        menu::Picture(name.c_str(), box, kCentre, {(k - 3) * 110.0f, 30}, {96, 96}, "Menus/star", menu::kQuiet);
    // Picture switches raycastTarget off, so the slot needs it back on to be clickable. The fill
    // above keeps it off and lets the click through to the slot.
    slot->raycastTarget = true;
    engine::Image* fill =
        menu::Picture("Fill", slot->transform(), kCentre, {0, 0}, {96, 96}, "Menus/star", menu::kNext);
    // An empty fill shows the quiet slot behind it, so the star looks unlit until its fill amount
    // rises.
    fill->SetFillAmount(0);
    rate->Stars.push_back(fill);
    // OnclickStars gets the rating from 1 to 5, while the same star's fill is at index k - 1 in
    // Stars.
    Bind(slot->gameObject()->AddComponent<engine::Button>(), rate, [k](RateUs& r) { r.OnclickStars(k); });
  }
  // This button and the thank-you button share one position and size. Both start inactive, and the
  // script holds each one's object so that it can switch between them.
  engine::Button* store = menu::Button("Rate", box, kBottom, {140, 30}, {300, 64}, "Rate on the store", menu::kGo, 26);
  Bind(store, rate, [bundleId = links.bundleId](RateUs& r) { r.ShowRateUsLink(bundleId); });
  rate->_RateUs = store->gameObject();
  engine::Button* thanks = menu::Button("Thanks", box, kBottom, {140, 30}, {300, 64}, "Thank you!", menu::kGo, 26);
  Bind(thanks, rate, [](RateUs& r) { r.ThankYou(); });
  rate->_ThankYou = thanks->gameObject();
  Bind(menu::Button("Later", box, kBottom, {-170, 30}, {260, 64}, "Not now", menu::kQuiet, 26), rate,
       [](RateUs& r) { r.ThankYou(); });
  store->gameObject()->SetActive(false);
  thanks->gameObject()->SetActive(false);
  dialog->SetActive(false);
  // The opener is bound here and not in the bottom row, because the RateUs script it calls did not
  // exist when the row was built.
  Bind(opener, rate, [](RateUs& r) { r.ShowRateUs(1, true); });
  return dialog;
}

GameObject* BuildResetPanel(Menu& menu, Transform* canvas) {
  GameObject* panel = menu::Dialog("Reset panel", canvas, {700, 340}, "Reset progress?");
  // menu::Dialog returns the dim root; the contents belong in its child, which is found by the
  // exact name "Box".
  Transform* box = panel->transform()->Find("Box");
  Label("Text", box, kCentre, {0, 20}, {620, 120}, 26,
        "Vehicles bought with coins will be locked again. Your coins and unlocked levels stay.",
        engine::TextAnchor::MiddleCenter);
  // Bind passes the Reset handler just the menu, so the panel it has to close comes in through
  // this captured Ref. Cancel needs no capture, since its target is the panel itself.
  const engine::Ref<GameObject> self(panel);
  Bind(menu::Button("Cancel", box, kBottom, {-150, 28}, {260, 64}, "Cancel", menu::kQuiet), panel,
       [](GameObject& p) { p.SetActive(false); });
  Bind(menu::Button("Reset", box, kBottom, {150, 28}, {260, 64}, "Reset", menu::kFireRed), &menu, [self](Menu& m) {
    m.ResetSaveData();
    if (self) self->SetActive(false);
  });
  return panel;
}

// The menu script gets this panel through its own ExitPanel field; it is not among the BackPanels
// set in BuildMainMenuScene.
void BuildExitPanel(Menu& menu, Transform* canvas) {
  GameObject* panel = menu::Dialog("ExitPanel", canvas, {720, 320}, "Leave Sirens?");
  Transform* box = panel->transform()->Find("Box");
  Label("Text", box, kCentre, {0, 30}, {640, 60}, 26, "Your progress is saved.", engine::TextAnchor::MiddleCenter)
      ->color = menu::kTextDim;
  Bind(menu::Button("Rate", box, kBottom, {-230, 28}, {200, 64}, "Rate us", menu::kNext), &menu,
       [](Menu& m) { m.ShowRateUs(); });
  Bind(menu::Button("No", box, kBottom, {0, 28}, {200, 64}, "Stay", menu::kGo), &menu, [](Menu& m) { m.ExitNo(); });
  Bind(menu::Button("Yes", box, kBottom, {230, 28}, {200, 64}, "Exit", menu::kFireRed), &menu,
       [](Menu& m) { m.ExitYes(); });
  menu.ExitPanel = panel;
}

// The alternating banner of two promoted games, above the bottom row on the left.
void BuildBanner(Transform* canvas, const MenuSettings& settings, const MenuLinks& links) {
  GameObject* banner = Place("Promotion", canvas, {0, 0}, {24, 112}, {440, 96});
  auto* script = banner->AddComponent<Cp_Script>();
  for (size_t i = 0; i < settings.banner.size(); ++i) {
    const MenuSettings::BannerGame& game = settings.banner[i];
    // The panels all fill the same banner area and start inactive, so showing one is left to
    // Cp_Script.
    auto* panel = Filling<engine::Image>(game.name.c_str(), banner->transform());
    panel->color = menu::kPanel;
    menu::Picture("Icon", panel->transform(), {0, 0.5f}, {10, 0}, {76, 76},
                  engine::Str("CrossPromotion/Icons/", DeveloperName(settings.developer), "/", game.bundleId).c_str());
    Label("Name", panel->transform(), {0, 1}, {100, -10}, {330, 36}, 28, game.name);
    Label("Text", panel->transform(), {0, 0}, {100, 12}, {330, 40}, 20, game.text)->color = menu::kTextDim;
    const int index = static_cast<int>(i);
    // The index is captured by value and must match the game's place in cp and links. Both lists
    // grow by one entry in each pass, which keeps them in step with settings.banner.
    Bind(panel->gameObject()->AddComponent<engine::Button>(), script, [index](Cp_Script& s) { s.Openlink(index); });
    panel->gameObject()->SetActive(false);
    script->cp.push_back(panel->gameObject());
    script->links.push_back(StoreLink::Page(links.storePage, game.bundleId));
  }
}

// Lays out five buttons in a centred row and hands the first back through rateButton, still
// unbound, for BuildRateUs to use. The order of names fixes which handler each button gets, so a
// reordering must change the bindings below and the i == 3 test as well.
void BuildBottomRow(Menu& menu, Transform* canvas, GameObject* resetPanel, engine::Button*& rateButton) {
  constexpr float kWidth = 200, kGap = 16;
  const char* const names[] = {"Rate us", "More games", "Privacy", "Reset", "Exit"};
  engine::Button* buttons[5];
  // With a step of 216 the offsets run -432, -216, 0, 216, 432, so the row is 1064 wide.
  for (int i = 0; i < 5; ++i)
    buttons[i] = menu::Button(names[i], canvas, kBottom, {(i - 2) * (kWidth + kGap), 28}, {kWidth, 60},
                              i == 3 ? "Reset progress" : names[i], menu::kQuiet, 24);
  rateButton = buttons[0];
  Bind(buttons[1], &menu, [](Menu& m) { m.MoreGames(); });
  Bind(buttons[2], &menu, [](Menu& m) { m.PrivacyPolicy(); });
  Bind(buttons[3], resetPanel, [](GameObject& p) { p.SetActive(true); });
  Bind(buttons[4], &menu, [](Menu& m) { m.ExitBtn(); });
}

// The menu's own splash: the logo on white, drawn over everything until it fades.
void BuildSplashPanel(Menu& menu, Transform* canvas, const MenuSettings& settings) {
  engine::Image* panel = menu::Backdrop("Splash panel", canvas, engine::Color::White());
  menu.splashPanel = panel->gameObject();
  menu.splashIcon =
      menu::Picture("Splash icon", panel->transform(), kCentre, {0, 0}, {320, 320}, "Menus/logo")->gameObject();
  menu.splashTime = settings.mainMenuSplashTime;
}
}  // namespace

void BuildMainMenuScene() {
  const MenuSettings settings = MenuSettings::Load();
  const MenuLinks links = MenuLinks::Load();
  menu::SceneCamera();
  Transform* canvas = menu::Canvas("Main menu UI");
  auto* menu = GameObject::Create("Main menu")->AddComponent<Menu>();
  menu->RateUsLink = links.RatePage();
  menu->MoreGamesLink = links.moreGames;
  menu->PrivacyPolicyLink = links.privacyPolicy;

  BuildHeader(*menu, canvas);
  BuildCareers(*menu, canvas);
  BuildBanner(canvas, settings, links);
  // Created before the bottom row, whose Reset button opens it, and moved to the end of the
  // siblings afterwards so that the row does not draw over it.
  GameObject* resetPanel = BuildResetPanel(*menu, canvas);
  engine::Button* rateButton = nullptr;
  BuildBottomRow(*menu, canvas, resetPanel, rateButton);
  // Dialogs after the screen's own widgets, so they draw over them.
  resetPanel->transform()->SetAsLastSibling();
  GameObject* rateDialog = BuildRateUs(canvas, settings, links, rateButton);
  BuildExitPanel(*menu, canvas);
  menu->BackPanels = {resetPanel, rateDialog};
  // The bar's fill time comes from the menu script's own wait constant, so a change there reaches
  // the bar too.
  menu->loadingscrn = menu::LoadingScreen(canvas, Tarro_MainMenu::kLoadingWait);
  // Last on this canvas, so that the splash covers the dialogs and the loading screen as well.
  BuildSplashPanel(*menu, canvas, settings);
  BuildPopupControl(settings);
}

}  // namespace content
