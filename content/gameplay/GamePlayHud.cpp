/*
 * Builds the gameplay canvas in code, piece by piece, and returns a struct of references to the
 * parts that other code switches, fills or listens to. Small helpers make the images, buttons and
 * dimmed panels, and one function per area places them. Buttons made through the Builder are
 * recorded with an action for the button wiring, while those made directly with FaceButton are
 * handed out as references instead. The order of building matters, since later siblings lie over
 * earlier ones: the HUD comes first, then the panels.
 */
#include "content/gameplay/GamePlayHud.h"

#include "content/gameplay/DrivingHud.h"
#include "content/gameplay/PausesGame.h"
#include "content/scenes/Shapes.h"
#include "content/scenes/Widgets.h"
#include "platform/engine/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Str;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using Action = GamePlayButtons::Action;

namespace {
// Anchors: corners and edge middles of the parent, as fractions.
constexpr Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kRight{1, 0.5f}, kCentre{0.5f, 0.5f};
constexpr Vector2 kLeft{0, 0.5f};

// Colours of the panels and of the kinds of button.
const Color kDim{0, 0, 0, 0.6f};
const Color kChip{0.05f, 0.06f, 0.08f, 0.6f};
const Color kCard{0.12f, 0.14f, 0.18f, 1};
const Color kGo{0.18f, 0.62f, 0.3f, 1};
const Color kInfo{0.2f, 0.45f, 0.8f, 1};
const Color kPlain{0.38f, 0.4f, 0.45f, 1};
const Color kStop{0.78f, 0.22f, 0.18f, 1};
const Color kGold{1, 0.82f, 0.2f, 1};
const Color kCoinButton{0.76f, 0.52f, 0.02f, 1};
const Color kAmber{0.9f, 0.6f, 0.1f, 1};
const Color kTick{0.3f, 0.85f, 0.4f, 1};

// The darker lip under a button's face, and the font of the labels on buttons.
constexpr float kLip = 6;
constexpr int kButtonFont = 26;

Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A widget that fills its parent, less the insets on each side.
void Fill(GameObject* go, float left, float bottom, float right, float top) {
  // With the anchors on the parent's corners, sizeDelta is the difference from the parent's size,
  // and the centre moves by half the difference of opposite insets. A bottom inset of 6 alone
  // gives a size of -6 and a shift of +3: the top edge stays flush and the foot rises by 6.
  auto* layout = engine::RectTransform::Of(go);
  layout->anchorMin = {0, 0};
  layout->anchorMax = {1, 1};
  layout->pivot = {0.5f, 0.5f};
  layout->sizeDelta = {-(left + right), -(bottom + top)};
  layout->SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

// A plain image; it stops clicks only when it is a blocker.
engine::Image* Box(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, Color color,
                   bool blocks = false) {
  auto* image = Widget<engine::Image>(name, parent, anchor, pos, size);
  image->color = color;
  // Chips and bands take the default and let clicks through; cards pass true, so a click beside
  // their buttons does not reach what lies behind.
  image->raycastTarget = blocks;
  return image;
}

engine::Image* Picture(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                       const char* resource) {
  // White as the tint leaves the sprite's own colours unchanged.
  engine::Image* image = Box(name, parent, anchor, pos, size, Color::White());
  image->sprite = engine::Sprite::Load(resource);
  return image;
}

// A button: a face over a darker lip, with its label.
engine::Button* FaceButton(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                           const std::string& label, Color color, int font = kButtonFont) {
  auto* lip = Widget<engine::Image>(name, parent, anchor, pos, size);
  lip->color = Shade(color, 0.55f);
  // The button component sits on the lip, the outermost object, so the strip below the face
  // belongs to the button, and switching its object off hides face and label with it.
  auto* button = lip->gameObject()->AddComponent<engine::Button>();
  GameObject* face = GameObject::Create("Face", lip->transform());
  Fill(face, 0, kLip, 0, 0);
  auto* image = face->AddComponent<engine::Image>();
  image->color = color;
  Label("Label", face->transform(), kCentre, {0, 0}, size, font, label, TextAnchor::MiddleCenter);
  return button;
}

// The builder's state: the buttons made so far.
class Builder {
 public:
  explicit Builder(GamePlayHud& hud) : hud_(hud) {}

  // A button whose clicks anywhere on it do action.
  GameObject* Button(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                     const std::string& label, Color color, Action action, int argument = 0, int font = kButtonFont) {
    engine::Button* button = FaceButton(name, parent, anchor, pos, size, label, color, font);
    // The binding is only recorded here; GamePlayButtons connects it in its Start, after the scene
    // builder has copied the list over.
    hud_.bindings.push_back({button, action, argument});
    return button->gameObject();
  }

 private:
  // A reference, not a copy: the hud must outlive the builder, which holds in Build because both
  // are locals and the hud is declared first.
  GamePlayHud& hud_;
};

// A panel: the screen dimmed (and closed to clicks) under a card with a coloured title band.
Transform* Panel(const char* name, Transform* parent, Vector2 size, const std::string& title, Color band,
                 engine::Ref<GameObject>& out) {
  // Two results come back: out receives the whole panel, the object to show or hide, and the
  // return value is the card, on which callers place their contents. The panel is left active; a
  // caller that wants it hidden does so itself.
  GameObject* panel = GameObject::Create(name, parent);
  Fill(panel, 0, 0, 0, 0);
  panel->AddComponent<engine::Image>()->color = kDim;
  // BuildGamePlayGuidance looks up the child named "Card" in the controls panel to add its switch,
  // and leaves the switch out when the name is not found.
  auto* card = Box("Card", panel->transform(), kCentre, {0, 0}, size, kCard, true);
  Box("Band", card->transform(), kTop, {0, 0}, {size.x, 76}, band);
  Label("Title", card->transform(), kTop, {0, -8}, {size.x, 60}, 40, title, TextAnchor::MiddleCenter);
  out = panel;
  return card->transform();
}

// The chip starts 16 below the top and is 60 high, so it ends at 76; the hit counter follows at 88
// and ends at 148, above the minimap's corner at 160.
void Coins(GamePlayHud& hud, Transform* hud_) {
  Transform* chip = Box("Coins", hud_, kTopLeft, {16, -16}, {230, 60}, kChip)->transform();
  Picture("Coin", chip, kLeft, {10, 0}, {44, 44}, "Icons/Coin");
  // The "0" is a placeholder until the balance is written through coinText.
  hud.coinText = Label("Balance", chip, kLeft, {66, 0}, {150, 44}, 34, "0", TextAnchor::MiddleLeft);
}

void HitCounter(GamePlayHud& hud, Transform* hud_) {
  GameObject* chip = Box("HitCounter", hud_, kTopLeft, {16, -88}, {230, 60}, kChip)->gameObject();
  Label("Caption", chip->transform(), kLeft, {14, 0}, {100, 44}, 24, "HITS", TextAnchor::MiddleLeft);
  hud.hitCountText = Label("Count", chip->transform(), kLeft, {110, 0}, {100, 44}, 34, "0", TextAnchor::MiddleLeft);
  // The chip is hidden as a whole, caption included, so hitCount is the chip and hitCountText only
  // its number.
  chip->SetActive(false);
  hud.hitCount = chip;
}

// The level's title, the clock and the instruction, down the top middle.
void Clock(GamePlayHud& hud, Transform* hud_, const HudText& text) {
  // The three boxes are stacked by hand: title from 12 to 52 below the top, clock from 58 to 126,
  // instruction from 134 to 176. The guidance arrow starts at 184, so a taller box here needs the
  // offsets below it, and that one, moved too.
  Transform* title = Box("Level", hud_, kTop, {0, -12}, {720, 40}, kChip)->transform();
  Label("Label", title, kCentre, {0, 0}, {700, 40}, 24, text.level, TextAnchor::MiddleCenter);
  GameObject* clock = Box("Clock", hud_, kTop, {0, -58}, {200, 68}, kChip)->gameObject();
  // BuildGamePlayGuidance takes the parent of this object as the overlay for the minimap, arrow
  // and siren button, so the clock must stay a direct child of the HUD overlay.
  hud.dialogues.Timer = clock;
  hud.dialogues.Timer_txt = Label("Time", clock->transform(), kCentre, {0, 0}, {200, 68}, 46, "00:00",
                                  TextAnchor::MiddleCenter);
  hud.dialogues.Timer_txt->color = Color::White();
  Transform* instruction = Box("Instruction", hud_, kTop, {0, -134}, {820, 42}, {0.05f, 0.06f, 0.08f, 0.45f})->transform();
  hud.dialogues.InstructionText =
      Label("Label", instruction, kCentre, {0, 0}, {800, 42}, 22, text.instruction, TextAnchor::MiddleCenter);
}

void SideButtons(GamePlayHud& hud, Builder& b, Transform* hud_) {
  // The column steps by 70: 60 of button and 10 of gap.
  b.Button("Pause", hud_, kTopRight, {-16, -16}, {170, 60}, "Pause", kPlain, Action::Pause);
  b.Button("Camera", hud_, kTopRight, {-16, -86}, {170, 60}, "Camera", kPlain, Action::Camera);
  b.Button("Controls", hud_, kTopRight, {-16, -156}, {170, 60}, "Controls", kPlain, Action::Settings);
  // Reset and coins at the left, under the minimap (its foot 360 pixels down) and above the steering.
  hud.resetButton = b.Button("Reset", hud_, kLeft, {16, -40}, {170, 60}, "Reset", kInfo, Action::Reset);
  hud.coinButton = b.Button("CoinButton", hud_, kLeft, {16, -110}, {170, 60}, "Free coins", kCoinButton, Action::Coins);
  // Both buttons start hidden; their objects go to the level controller as Reset_btn and Coin_btn.
  hud.resetButton->SetActive(false);
  hud.coinButton->SetActive(false);
  // The label sits in an object of its own, so the countdown can be switched as a whole through
  // one reference and its text written through the other.
  GameObject* countdown = GameObject::Create("Countdown", hud_);
  hud.countdownText = Label("Count", countdown->transform(), kCentre, {0, 90}, {500, 180}, 120, "", TextAnchor::MiddleCenter);
  hud.countdownText->color = kGold;
  countdown->SetActive(false);
  hud.countdown = countdown;
}

// The passenger buttons, over the middle of the bottom edge: a stop of the level shows the one it
// needs while the vehicle waits there.
void PassengerButtons(GamePlayHud& hud, Transform* hud_) {
  Transform* row = Place("Passenger", hud_, {0.5f, 0}, {0, 190}, {640, 70})->transform();
  // Both buttons take the same place, so only one should be active at a time. They come from
  // FaceButton and not the Builder, so they have no binding; LevelWiring carries them to the
  // level's components.
  hud.walkButton = FaceButton("Walk", row, kCentre, {0, 0}, {420, 64}, "Passenger, come aboard", kGo);
  hud.getOffButton = FaceButton("GetOff", row, kCentre, {0, 0}, {420, 64}, "Passenger, get off here", kAmber);
  hud.walkButton->gameObject()->SetActive(false);
  hud.getOffButton->gameObject()->SetActive(false);
}

// The tutorial: the message panel dims the screen and holds the game; each instruction is a card
// with its confirm button, shown on the panel one after another by the level's tutorial.
void Tutorial(GamePlayHud& hud, Transform* canvas, const std::vector<std::string>& steps) {
  // Without steps nothing is made: tutorialPanel stays null and both instruction lists stay empty.
  if (steps.empty()) return;
  // The message and the cards are siblings under this root, so switching the message does not
  // switch a card. The cards are made later and so lie over the dimmed message.
  Transform* root = GameObject::Create("Tutorial", canvas)->transform();
  Fill(root->gameObject(), 0, 0, 0, 0);
  GameObject* message = GameObject::Create("Message", root);
  Fill(message, 0, 0, 0, 0);
  message->AddComponent<engine::Image>()->color = {0, 0, 0, 0.35f};
  // This component is on the message alone, so showing a card without the message does not hold
  // the game.
  message->AddComponent<PausesGame>();
  message->SetActive(false);
  hud.tutorialPanel = message;
  for (size_t i = 0; i < steps.size(); ++i) {
    const std::string name = Str("Instruction ", i + 1);
    auto* card = Box(name.c_str(), root, kCentre, {0, -150}, {760, 210}, kCard, true);
    Box("Band", card->transform(), kTop, {0, 0}, {760, 46}, kInfo);
    Label("Title", card->transform(), kTop, {0, -4}, {740, 40}, 26, Str("How to play  ", i + 1, " / ", steps.size()),
          TextAnchor::MiddleCenter);
    Label("Text", card->transform(), kTop, {0, -58}, {700, 80}, 24, steps[i], TextAnchor::MiddleCenter);
    // Each pass adds one button here and one card below, so index i in both lists means the same
    // step. The numbering shown starts at one: the first of three steps reads "1 / 3".
    hud.instructionButtons.emplace_back(FaceButton("OK", card->transform(), {0.5f, 0}, {0, 20}, {220, 56}, "Got it", kGo));
    card->gameObject()->SetActive(false);
    hud.instructions.emplace_back(card->gameObject());
  }
}

// The buttons step by 80 from y 90 down to -150, which leaves 16 between them. The card is 460
// high, so the last one ends at -182, inside the card's foot at -230.
void PauseMenu(GamePlayHud& hud, Builder& b, Transform* panels) {
  Transform* card = Panel("PauseMenu", panels, {560, 460}, "Paused", kInfo, hud.dialogues.PauseMenu);
  b.Button("Resume", card, kCentre, {0, 90}, {380, 64}, "Resume", kGo, Action::Resume);
  b.Button("Retry", card, kCentre, {0, 10}, {380, 64}, "Retry", kInfo, Action::Retry);
  b.Button("Help", card, kCentre, {0, -70}, {380, 64}, "How to drive", kPlain, Action::Help);
  b.Button("MainMenu", card, kCentre, {0, -150}, {380, 64}, "Main menu", kStop, Action::MainMenu);
}

// Built after the pause menu, so it covers that menu while both are active, and closing it
// uncovers the menu again.
void HelpScreen(GamePlayHud& hud, Builder& b, Transform* panels) {
  Transform* card = Panel("HelpScreen", panels, {820, 520}, "How to drive", kInfo, hud.dialogues.HelpScreen);
  Label("Text", card, kTopLeft, {40, -100}, {740, 320}, 24,
        "Reach the green beacon of the finish point before the clock runs out.\n\n"
        "W or Up: gas        S or Down: brake, and reverse from a stop\n"
        "A / D or Left / Right: steer        Space: handbrake\n"
        "Shift / Ctrl: gear up / down with the manual gearbox\n"
        "C: camera view        Q / E: tilt the phone        Esc: leave\n\n"
        "The Controls button chooses the steering and the gearbox.");
  b.Button("Close", card, kCentre, {0, -200}, {300, 64}, "Close", kGo, Action::CloseHelp);
}

// The controls panel: a row of steering choices and a row of gearbox choices, each with its check
// mark, which stands at fixed places in its row (the marks frame the chosen button).
void SettingPanel(GamePlayHud& hud, Builder& b, Transform* panels) {
  engine::Ref<GameObject> panel;
  Transform* card = Panel("SettingPanel", panels, {880, 440}, "Controls", kInfo, panel);
  hud.settingPanel = panel;
  // Each row is centred on the card, its caption at the left, its choices where their marks stand.
  auto row = [&](const char* name, float y, const char* caption, engine::Ref<GameObject>& tick) {
    // Caption, mark and choices share y 45 within the row. The steering row at 30 therefore puts
    // them at 75 on the card, and the gearbox row at -90 puts them at -45, above the guidance
    // switch at -107.
    Transform* r = Place(name, card, kCentre, {0, y}, {840, 140})->transform();
    Label("Caption", r, kLeft, {10, 45}, {140, 40}, 26, caption, TextAnchor::MiddleLeft);
    // The mark is made before the row's buttons so that it lies under them. At 218 by 82 against a
    // button of 196 by 64, it shows as a frame 11 wide at the sides and 9 at top and bottom.
    GameObject* mark = Box("Tick", r, kCentre, {0, 45}, {218, 82}, kTick)->gameObject();
    Picture("Check", mark->transform(), kTopRight, {14, 14}, {36, 36}, "Icons/Check");
    tick = mark;
    return r;
  };
  Transform* steering = row("Steering", 30, "Steering", hud.tick);
  // These x positions belong with the places the check mark is moved to; moving a button alone
  // leaves the mark framing empty space.
  b.Button("Wheel", steering, kCentre, {-175, 45}, {196, 64}, "Wheel", kPlain, Action::Steering);
  b.Button("Buttons", steering, kCentre, {40, 45}, {196, 64}, "Buttons", kPlain, Action::Buttons);
  b.Button("Tilt", steering, kCentre, {250, 45}, {196, 64}, "Tilt", kPlain, Action::Tilt);
  Transform* gearbox = row("Gearbox", -90, "Gearbox", hud.tick2);
  b.Button("Manual", gearbox, kCentre, {-95, 45}, {196, 64}, "Manual", kPlain, Action::Manual);
  b.Button("Automatic", gearbox, kCentre, {145, 45}, {196, 64}, "Automatic", kPlain, Action::Automatic);
  b.Button("Close", card, kCentre, {0, -170}, {300, 64}, "Done", kGo, Action::CloseSettings);
  // Hidden only once its contents are built; the Settings action opens it.
  panel->SetActive(false);
}

// Fills the panels that end a level and the leave question. Retry and MainMenu appear on several
// of them, each time as a separate button with its own binding to the same action.
void Outcomes(GamePlayHud& hud, Builder& b, Transform* panels, const HudText& text) {
  Game_Dialogues& d = hud.dialogues;
  Transform* done = Panel("LevelComplete", panels, {640, 440}, "Level complete!", kGo, d.LevelComplete);
  Label("Level", done, kCentre, {0, 80}, {600, 40}, 26, text.level, TextAnchor::MiddleCenter);
  // TextFor leaves the reward empty when the level gives no coins, and the label is then simply
  // blank.
  Label("Reward", done, kCentre, {0, 20}, {600, 50}, 40, text.reward, TextAnchor::MiddleCenter)->color = kGold;
  b.Button("Retry", done, kCentre, {-205, -140}, {190, 64}, "Retry", kInfo, Action::Retry);
  b.Button("MainMenu", done, kCentre, {0, -140}, {190, 64}, "Menu", kPlain, Action::MainMenu);
  b.Button("Next", done, kCentre, {205, -140}, {190, 64}, "Next", kGo, Action::NextLevel);

  // The career's end offers no Next button, so Retry and Menu share the row.
  Transform* final = Panel("FinalComplete", panels, {640, 440}, "Career complete!", kGold, d.FinalComplete);
  Label("Text", final, kCentre, {0, 50}, {560, 100}, 26, "Every level of this career is done. Well driven!",
        TextAnchor::MiddleCenter);
  b.Button("Retry", final, kCentre, {-110, -140}, {200, 64}, "Retry", kInfo, Action::Retry);
  b.Button("MainMenu", final, kCentre, {110, -140}, {200, 64}, "Menu", kGo, Action::MainMenu);

  Transform* failed = Panel("LevelFailed", panels, {640, 440}, "Level failed", kStop, d.LevelFailed);
  GameObject* reason = Place("Reason", failed, kCentre, {0, 30}, {580, 140});
  // Icon and text are grouped under one object that starts inactive, so the panel can appear
  // without a reason. The icon has no sprite and the text is empty until a reason is filled in.
  d.ReasonObject = reason;
  d.GameOverLogo = Box("Icon", reason->transform(), kLeft, {10, 0}, {110, 110}, Color::White());
  d.GameOverText = Label("Text", reason->transform(), kLeft, {140, 0}, {430, 130}, 28, "", TextAnchor::MiddleLeft);
  reason->SetActive(false);
  b.Button("Retry", failed, kCentre, {-110, -140}, {200, 64}, "Retry", kGo, Action::Retry);
  b.Button("MainMenu", failed, kCentre, {110, -140}, {200, 64}, "Menu", kPlain, Action::MainMenu);

  Transform* exit = Panel("GameExit", panels, {600, 360}, "Leave the level?", kAmber, d.GameExit);
  Label("Text", exit, kCentre, {0, 40}, {540, 60}, 26, "What you did in this level is lost.", TextAnchor::MiddleCenter);
  b.Button("Stay", exit, kCentre, {-110, -100}, {200, 64}, "Stay", kGo, Action::Stay);
  b.Button("Leave", exit, kCentre, {110, -100}, {200, 64}, "Leave", kStop, Action::Leave);
}

// The debug panel of the game state's operations, shown with F1.
void DebugPanel(GamePlayHud& hud, Builder& b, Transform* panels, const HudText& text) {
  Transform* card = Box("Debug", panels, kLeft, {16, 0}, {300, 200 + 70.0f * static_cast<float>(text.vehicles.size())},
                        kCard, true)
                        ->transform();
  hud.debugPanel = card->gameObject();
  Label("Title", card, kTop, {0, -10}, {280, 36}, 24, "Debug (F1)", TextAnchor::MiddleCenter);
  // Both loops share y, so the vehicle buttons carry on below the fixed ones: four steps of 56
  // from -56 put the first vehicle at -280.
  float y = -56;
  for (auto [name, label, action] : {std::tuple{"Objective", "Objective done", Action::DebugObjective},
                                     std::tuple{"Lose", "Lose the level", Action::DebugLose},
                                     std::tuple{"ClockHalt", "Clock: halt", Action::DebugPauseClock},
                                     std::tuple{"ClockGo", "Clock: go", Action::DebugResumeClock}}) {
    b.Button(name, card, kTop, {0, y}, {270, 50}, label, kPlain, action, 0, 22);
    y -= 56;
  }
  for (size_t i = 0; i < text.vehicles.size(); ++i) {
    // The index is the button's argument. Vehicles() adds each name and its player entry in the
    // same pass, so index i here is also index i in the controller's Players.
    b.Button(Str("Vehicle", i).c_str(), card, kTop, {0, y}, {270, 50}, text.vehicles[i], kInfo, Action::DebugVehicle,
             static_cast<int>(i), 22);
    y -= 56;
  }
  card->gameObject()->SetActive(false);
}

// Opaque, unlike the dimmed panels, and built last under "Panels", so it covers the other panels
// while active. The bar is a plain box with no progress behind it.
void LoadingScreen(GamePlayHud& hud, Transform* panels) {
  GameObject* screen = GameObject::Create("LoadingScreen", panels);
  Fill(screen, 0, 0, 0, 0);
  screen->AddComponent<engine::Image>()->color = {0.06f, 0.08f, 0.12f, 1};
  Label("Text", screen->transform(), kCentre, {0, 30}, {800, 80}, 52, "Loading...", TextAnchor::MiddleCenter);
  Box("Bar", screen->transform(), kCentre, {0, -50}, {520, 14}, {0.2f, 0.45f, 0.8f, 1});
  hud.dialogues.LoadingScreen = screen;
}
}  // namespace

// Makes a new canvas on each call. The text is copied into labels as they are built, so later
// changes to it do not reach the screen.
GamePlayHud GamePlayHud::Build(const HudText& text) {
  GamePlayHud hud;
  Builder b(hud);
  GameObject* canvas = GameObject::Create("GamePlayCanvas");
  canvas->AddComponent<engine::Canvas>();
  Transform* root = canvas->transform();

  GameObject* overlay = GameObject::Create("HUD", root);
  Fill(overlay, 0, 0, 0, 0);
  Transform* hud_ = overlay->transform();
  Coins(hud, hud_);
  HitCounter(hud, hud_);
  Clock(hud, hud_, text);
  SideButtons(hud, b, hud_);
  PassengerButtons(hud, hud_);
  // Called between the overlay and the panels, so what it adds to the canvas or the overlay lies
  // under the panels.
  BuildDrivingHud(hud, root, hud_);

  GameObject* panelRoot = GameObject::Create("Panels", root);
  Fill(panelRoot, 0, 0, 0, 0);
  Transform* panels = panelRoot->transform();
  SettingPanel(hud, b, panels);
  PauseMenu(hud, b, panels);
  HelpScreen(hud, b, panels);
  Outcomes(hud, b, panels, text);
  DebugPanel(hud, b, panels, text);
  // The tutorial goes on the canvas itself, beside "Panels" and after it, not among the panels.
  Tutorial(hud, root, text.tutorial);
  LoadingScreen(hud, panels);
  return hud;
}

}  // namespace content
