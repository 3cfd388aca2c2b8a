/*
 * Builds a vehicle-selection scene for one family of vehicles: a 3D showroom and, over it, the
 * menu that browses, buys and plays. Each public function creates its own screen component and
 * passes it in a Family to BuildScreen, which does the same work for both. The showroom step fills
 * the component's vehicle list, and the menu steps store their widgets in its fields and bind the
 * buttons to its methods. The component must therefore exist before anything else is built.
 * Widgets are added to the canvas from back to front, so the order of the calls in BuildScreen
 * decides what covers what.
 */
#include "content/scenes/PlayerSelectionScene.h"

#include "content/scenes/MenuParts.h"
#include "content/scenes/MenuSettings.h"
#include "content/scenes/PopupControlObject.h"
#include "content/scenes/Shapes.h"
#include "content/scenes/Turntable.h"
#include "content/scenes/VehicleLook.h"
#include "content/scenes/Widgets.h"
#include "menus/Tarro_PlayerSelection.h"
#include "menus/Tarro_PlayerSelection_Amb.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Light.h"
#include "platform/engine/Text.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/vehicle/LightBar.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "platform/vehicle/VehicleFactory.h"

#include <algorithm>

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {
const Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kTopLeft{0, 1}, kBottom{0.5f, 0};
constexpr float kStandHeight = 0.3f;
// The stand sits this share of the camera distance to the left of the view's middle, so the
// vehicle shows beside the information panel.
constexpr float kStandOffset = 0.38f;
constexpr float kPanelWidth = 470;

// One family's screen: the component, its title, its vehicles' kind and where play leads.
struct Family {
  // Borrowed, not owned: the component belongs to its GameObject. The buttons are bound to the
  // component and not to this struct, which may be gone once BuildScreen returns.
  PlayerSelectionScreen* screen;
  const char* title;
  const char* kind;
  Scenes previous, next;
};

// The showroom: floor, stand and light, the camera framing the family's longest vehicle, and each
// vehicle built from its table entry, dressed and parked on the stand (all hidden until shown).
void BuildShowroom(const Family& f, const MenuSettings& settings) {
  GameObject* sun = GameObject::Create("Directional Light");
  sun->AddComponent<engine::Light>()->intensity = 1.1f;
  sun->transform()->SetEulerAngles({45, -35, 0});
  Look("Floor", engine::PrimitiveType::Plane, nullptr, {0, 0, 0}, {8, 1, 8}, {0.16f, 0.18f, 0.24f, 1});
  GameObject* stand = Look("Stand", engine::PrimitiveType::Cylinder, nullptr, {0, kStandHeight * 0.5f, 0},
                           {1, kStandHeight, 1}, {0.55f, 0.57f, 0.62f, 1});
  auto* turntable = GameObject::Create("Turntable")->AddComponent<Turntable>();
  turntable->transform()->SetPosition({0, kStandHeight, 0});
  turntable->degreesPerSecond = settings.turntableSpeed;

  const vehicle::VehicleCatalog catalog = vehicle::VehicleCatalog::Load();
  const std::vector<const vehicle::VehicleModel*> models = catalog.OfKind(f.kind);
  // An empty family is logged but does not stop the build: the stand and camera are still set up,
  // from the starting length of 5 m, and the vehicle list stays empty.
  if (models.empty()) engine::Debug::LogError(engine::Str("Vehicle selection: the vehicle table has no ", f.kind));
  // Also the least length the stand and camera are sized for, so a family of short vehicles is not
  // framed too closely.
  float longest = 5;
  std::vector<PlayerAttributes>& vehicles = f.screen->Vehicles();
  for (const vehicle::VehicleModel* model : models) {
    longest = std::max(longest, model->body.size.z);
    GameObject* shown = vehicle::VehicleFactory::BuildModel(*model, {0, kStandHeight, 0});
    DressVehicle(shown->transform(), *model);
    // In the showroom the light bar flashes all the time.
    if (auto* bar = shown->GetComponentInChildren<vehicle::LightBar>(true)) bar->SetFlashing(true);
    // The vehicle was built in world space at the turntable's own position. Keeping its world pose
    // while parenting leaves it centred on the axis, so it turns on the spot.
    shown->transform()->SetParent(turntable->transform(), true);
    shown->SetActive(false);
    const vehicle::VehicleModel::Selection& s = model->selection;
    // Filled by position, so the order here must match the fields of PlayerAttributes. Entries
    // keep the order in which the catalog returned the models.
    vehicles.push_back(
        {model->name, s.info, shown, s.speed, s.handling, s.acceleration, s.locked, s.unlockThroughCoins, s.price});
  }
  // Known only after the loop, which is why the stand is made 1 m across and resized here. An 8 m
  // vehicle gives a radius of 4.3 m, leaving 0.3 m beyond its nose and tail as it turns.
  const float radius = longest * 0.5f + 0.3f;
  stand->transform()->SetLocalScale({2 * radius, kStandHeight, 2 * radius});

  // For a longest vehicle of 8 m the camera stands 10.6 m back, 4.24 m up and about 4.03 m to the
  // right. It looks at a point with the same x as its own, so it faces straight down +z and the
  // stand appears left of the middle.
  const float distance = longest * 1.2f + 1, height = longest * 0.38f + 1.2f, offset = kStandOffset * distance;
  engine::Camera* camera = menu::SceneCamera();
  camera->transform()->SetPosition({offset, height, -distance});
  camera->transform()->LookAt(Vector3{offset, 1.2f, 0});
}

engine::Slider* Bar(const char* name, Transform* panel, float y) {
  Label(name, panel, {0, 1}, {28, y}, {180, 36}, 26, name, engine::TextAnchor::MiddleLeft)->color = menu::kTextDim;
  // The bar is 28 high and the label 36, so starting 4 lower puts both on one centre line, 18
  // below y.
  auto* bar = Widget<engine::Slider>("Bar", panel, {0, 1}, {190, y - 4}, {250, 28});
  bar->SetRange(0, 100);
  // A bar shows a figure only: clicks go through it.
  bar->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  return bar;
}

void BuildInfoPanel(PlayerSelectionScreen& screen, Transform* canvas) {
  auto* panel = Widget<engine::Image>("Info", canvas, {1, 0.5f}, {-24, -20}, {kPanelWidth, 540});
  panel->color = {menu::kPanel.r, menu::kPanel.g, menu::kPanel.b, 0.94f};
  Transform* p = panel->transform();
  screen.nameText = Label("Name", p, kTop, {0, -24}, {kPanelWidth - 40, 50}, 38, "", engine::TextAnchor::MiddleCenter);
  screen.speedsl = Bar("Speed", p, -110);
  screen.handlingsl = Bar("Handling", p, -160);
  screen.accelerationsl = Bar("Acceleration", p, -210);
  screen.buyinfotext =
      Label("Info", p, kTop, {0, -270}, {kPanelWidth - 40, 70}, 26, "", engine::TextAnchor::MiddleCenter);
  screen.buyinfotext->color = menu::kNext;
  engine::Button* play = menu::Button("Play", p, kBottom, {0, 28}, {380, 90}, "PLAY", menu::kGo, 44);
  Bind(play, &screen, [](PlayerSelectionScreen& s) { s.PlayLevel(); });
  screen.Selection_UI.PlayBtn = play;
  // Has the same place and size as Play and is made after it, so it covers Play whenever both are
  // active.
  engine::Button* buy = menu::Button("Buy", p, kBottom, {0, 28}, {380, 90}, "BUY", menu::kNext, 44);
  Bind(buy, &screen, [](PlayerSelectionScreen& s) { s.Buy(); });
  screen.Selection_UI.BuyButton = buy;
}

void BuildBrowsing(PlayerSelectionScreen& screen, Transform* canvas) {
  engine::Button* previous = menu::Button("Previous", canvas, {0, 0.5f}, {24, -20}, {90, 130}, "<", menu::kQuiet, 60);
  Bind(previous, &screen, [](PlayerSelectionScreen& s) { s.Previous(); });
  screen.Selection_UI.PrevBtn = previous->gameObject();
  // The panel's left edge lies 24 + 470 = 494 from the right of the canvas; the second 24 is the
  // gap between panel and button, giving -518.
  const float nextX = -(kPanelWidth + 24 + 24);
  engine::Button* next = menu::Button("Next", canvas, {1, 0.5f}, {nextX, -20}, {90, 130}, ">", menu::kQuiet, 60);
  Bind(next, &screen, [](PlayerSelectionScreen& s) { s.Next(); });
  screen.Selection_UI.NextBtn = next->gameObject();
}

// The purchase dialog: the coin button (its first child is the price) and a way out.
void BuildPurchaseDialog(PlayerSelectionScreen& screen, Transform* canvas) {
  GameObject* dialog = menu::Dialog("PurchaseDialog", canvas, {640, 330}, "Buy this vehicle?");
  // The contents go into the child named "Box", so this lookup depends on menu::Dialog using that
  // name.
  Transform* box = dialog->transform()->Find("Box");
  Label("Text", box, kCentre, {0, 60}, {560, 40}, 26, "Pay with your coins:", engine::TextAnchor::MiddleCenter)->color =
      menu::kTextDim;
  auto* coinFace = Widget<engine::Image>("PurchaseButtonWithCoins", box, kCentre, {0, -10}, {300, 80});
  coinFace->color = menu::kNext;
  // Must be made before the coin picture, or the price would no longer be the first child.
  Label("Price", coinFace->transform(), kCentre, {24, 0}, {200, 70}, 40, "0", engine::TextAnchor::MiddleCenter);
  menu::Picture("Coin", coinFace->transform(), {0, 0.5f}, {20, 0}, {54, 54}, "Menus/coin");
  auto* coinButton = coinFace->gameObject()->AddComponent<engine::Button>();
  Bind(coinButton, &screen, [](PlayerSelectionScreen& s) { s.pruchaseCarCoin(); });
  screen.Selection_UI.PurchaseButtonWithCoins = coinButton;
  // Bound to the dialog itself, not the screen: cancelling only hides it and calls nothing on the
  // component.
  Bind(menu::Button("Cancel", box, kBottom, {0, 24}, {220, 60}, "Cancel", menu::kQuiet, 26), dialog,
       [](GameObject& d) { d.SetActive(false); });
  screen.Selection_UI.PurchaseDialog = dialog;
}

void BuildScreen(const Family& f) {
  const MenuSettings settings = MenuSettings::Load();
  PlayerSelectionScreen& screen = *f.screen;
  screen.PreviousScene = f.previous;
  screen.NextScene = f.next;
  BuildShowroom(f, settings);

  Transform* canvas = menu::Canvas("Vehicle selection UI");
  menu::Title(canvas, f.title, 40, 52);
  Bind(menu::Button("Back", canvas, kTopLeft, {24, -24}, {170, 56}, "< Back", menu::kQuiet, 26), &screen,
       [](PlayerSelectionScreen& s) { s.BackBtn(); });
  screen.coinText = menu::CoinBadge(canvas);
  BuildInfoPanel(screen, canvas);
  BuildBrowsing(screen, canvas);
  BuildPurchaseDialog(screen, canvas);
  // Over the dialog's dim layer, so the purchase's outcome shows with the dialog open or closed.
  screen.purchaseText =
      Label("Purchase", canvas, kBottom, {0, 16}, {900, 40}, 30, "", engine::TextAnchor::MiddleCenter);
  // Added to the canvas after all the other widgets, so that it covers them, the dialog and the
  // purchase text included.
  screen.LoadingScreen = menu::LoadingScreen(canvas, 1);
  BuildPopupControl(settings);
}
}  // namespace

void BuildPlayerSelectionScene() {
  auto* screen = GameObject::Create("Vehicle selection")->AddComponent<Tarro_PlayerSelection>();
  BuildScreen({screen, "CHOOSE YOUR FIRE TRUCK", vehicle::VehicleModel::kFireTruck, Scenes::LevelSelection,
               Scenes::GamePlay_Fire});
}

void BuildPlayerSelectionAmbScene() {
  // Differs from the fire-truck scene only in the component, title, vehicle kind and the two
  // scenes it leads to.
  auto* screen = GameObject::Create("Vehicle selection")->AddComponent<Tarro_PlayerSelection_Amb>();
  BuildScreen({screen, "CHOOSE YOUR AMBULANCE", vehicle::VehicleModel::kAmbulance, Scenes::LevelSelection_Amb,
               Scenes::GamePlay_Ambulance});
}

}  // namespace content
