#include "content/gameplay/GamePlayScene.h"

#include "common/GameManager.h"
#include "content/gameplay/CityBuilder.h"
#include "content/gameplay/CityPopulation.h"
#include "content/gameplay/GamePlayButtons.h"
#include "content/gameplay/GamePlayGuidance.h"
#include "content/gameplay/GamePlayHud.h"
#include "content/gameplay/GamePlaySounds.h"
#include "content/gameplay/GamePlayTraffic.h"
#include "content/gameplay/LevelObjects.h"
#include "content/gameplay/SkyLook.h"
#include "content/gameplay/VehicleGuards.h"
#include "content/gameplay/VehicleSounds.h"
#include "content/scenes/SirenMount.h"
#include "content/gameplay/LevelWiring.h"
#include "content/scenes/PassengerParts.h"
#include "content/scenes/VehicleLook.h"
#include "game/Autopilot.h"
#include "game/Coin_pick.h"
#include "game/FailScript.h"
#include "game/gameOver.h"
#include "game/LevelMode.h"
#include "game/LevelSeed.h"
#include "game/Tarro_GameController.h"
#include "game/TarroDemo.h"
#include "game/VehicleAdditions.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Light.h"
#include "platform/engine/Text.h"
#include "platform/engine/Resources.h"
#include "platform/navigation/NavMeshNotWalkable.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleCatalog.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleFactory.h"

#include <map>

namespace content {

using engine::GameObject;
using engine::Ref;
using engine::Str;
using engine::Transform;

namespace {
// The sun in the time of day and weather of the level about to be played (free drive: day and
// clear), or the session's choice.
GameObject* Lights(const GamePlayContent& content, const LevelTable& table, int mode) {
  GameObject* sun = GameObject::Create("Directions");
  const int level = GameManager::Instance().CurrentLevel;
  LevelSky sky;
  if (!LevelMode::IsFreeMode(mode) && level >= 1 && level <= static_cast<int>(table.levels.size()))
    sky = table.levels[static_cast<size_t>(level - 1)].sky;
  sky = sky.Chosen();
  DressSky(sun, content.skies.TimeOf(sky), content.skies.WeatherOf(sky));
  return sun;
}

// The city's movable objects at their home places, by name.
std::map<std::string, Ref<GameObject>> Movables(const CityLayout& city, Transform* environment) {
  std::map<std::string, Ref<GameObject>> out;
  Transform* root = GameObject::Create("Movables", environment)->transform();
  for (const LevelObjectDefinition& m : city.movables) out[m.name] = LevelObjects::Build(m, root);
  return out;
}

// The vehicle camera rig "DRAVOCamera" and the rendering camera on its child.
GameObject* CameraRig(Tarro_GameController& c) {
  GameObject* rig = GameObject::Create("DRAVOCamera");
  rig->AddComponent<vehicle::VehicleCamera>();
  GameObject* camera = GameObject::Create("Camera", rig->transform());
  camera->tag = "MainCamera";
  camera->AddComponent<engine::Camera>()->backgroundColor = {0.55f, 0.7f, 0.86f, 1};
  c.DRAVOCamera = rig;
  c.dravoCam = camera;
  return rig;
}

// The mission components' sounds: the hit alarm and the coin's chime (each sounds while active), and
// the source the race countdown plays its clip on.
struct MissionSounds {
  Ref<GameObject> alarm, coin;
  Ref<engine::AudioSource> countdown;
};

MissionSounds MissionSoundsUnder(Transform* root) {
  auto sounding = [root](const char* name, const char* clip) {
    GameObject* go = GameObject::Create(name, root);
    go->AddComponent<engine::AudioSource>()->clip = engine::AudioClip::Load(clip);
    go->SetActive(false);
    return go;
  };
  MissionSounds sounds{sounding("HitAlarm", "hit_alarm"), sounding("CoinSound", "coin"), nullptr};
  auto* countdown = GameObject::Create("RaceCountdown", root)->AddComponent<engine::AudioSource>();
  countdown->playOnAwake = false;
  sounds.countdown = countdown;
  return sounds;
}

// The sparkle a picked coin leaves, copied at each pick-up.
GameObject* CoinSparkle() {
  constexpr const char* kName = "Effects/CoinSparkle";
  static bool registered = false;
  if (!registered) {
    registered = true;
    engine::Resources::RegisterTemplate(kName, [] {
      GameObject* sparkle = GameObject::Create("CoinSparkle");
      auto* effect = sparkle->AddComponent<engine::ParticleSystem>();
      effect->ApplyEffect("coin_sparkle");
      effect->main.playOnAwake = true;
      return sparkle;
    });
  }
  return engine::Resources::LoadTemplate(kName);
}

// What every vehicle of the mode carries in a level: the hit counter, the coin pick-up, the water
// that fails the level and the points a passenger boards by.
void EquipVehicles(Tarro_GameController& c, const GamePlayHud& hud, const MissionSounds& sounds) {
  for (const Player_Attributes& player : c.Players) {
    GameObject* go = player.PlayerObject.get();
    auto* car = go->GetComponent<vehicle::VehicleController>();
    FitPassengerPoints(go->transform(), car->model);
    auto* hits = go->AddComponent<gameOver>();
    hits->hitcount = hud.hitCountText;
    hits->alaramsound = sounds.alarm;
    auto* coins = go->AddComponent<Coin_pick>();
    coins->coinsound = sounds.coin;
    coins->coin_particle = CoinSparkle();
    go->AddComponent<FailScript>();
  }
}

LevelWiring Wiring(const Tarro_GameController& c, const GamePlayHud& hud, const MissionSounds& sounds,
                   const GamePlaySettings& settings) {
  LevelWiring w;
  w.vehicleCamera = c.DRAVOCamera;
  w.touchControls = hud.touchRoot;
  w.countdownText = hud.countdownText;
  w.countdownSound = sounds.countdown;
  w.winSound = c.SFX_Elements.LevelCompleteSFX->GetComponent<engine::AudioSource>();
  w.loseSound = c.SFX_Elements.LevelFailedSFX->GetComponent<engine::AudioSource>();
  w.walkButton = hud.walkButton;
  w.getOffButton = hud.getOffButton;
  w.tutorialPanel = hud.tutorialPanel;
  w.instructions = hud.instructions;
  w.instructionButtons = hud.instructionButtons;
  const int chosen = GameManager::Instance().CurrentPlayer;
  if (chosen >= 0 && chosen < static_cast<int>(c.Players.size()))
    if (auto* car = c.Players[static_cast<size_t>(chosen)].PlayerObject->GetComponent<vehicle::VehicleController>())
      w.openVehicle = RidesOpen(car->model);
  w.passengerStuckReason = settings.passengerStuckReason;
  return w;
}

// The mode's vehicles, inactive under "Player", the chosen one first so that it is the one in use.
std::vector<std::string> Vehicles(Tarro_GameController& c, int mode) {
  Transform* holder = GameObject::Create("Player")->transform();
  const vehicle::VehicleCatalog catalog = vehicle::VehicleCatalog::Load();
  std::vector<std::string> names;
  for (const vehicle::VehicleModel* model :
       catalog.OfKind(mode == 0 ? vehicle::VehicleModel::kFireTruck : vehicle::VehicleModel::kAmbulance)) {
    vehicle::VehicleController* car = vehicle::VehicleFactory::Build(*model, {0, 0, 0});
    GameObject* go = car->gameObject();
    go->tag = "Player";
    DressVehicle(car->transform(), car->model);
    MountSiren(*car);
    VehicleSounds::Equip(go);
    go->AddComponent<VehicleAdditions>();
    if (Autopilot::engaged) go->AddComponent<vehicle::AIDriver>()->takesOver = false;
    go->SetActive(false);
    go->transform()->SetParent(holder, false);
    Player_Attributes player;
    player.PlayerObject = go;
    c.Players.push_back(player);
    names.push_back(model->name);
  }
  if (c.Players.empty()) engine::Debug::LogError("Gameplay: the vehicle table has no vehicles of this mode");
  const int chosen = GameManager::Instance().CurrentPlayer;
  if (chosen >= 0 && chosen < static_cast<int>(c.Players.size()))
    c.Players[static_cast<size_t>(chosen)].PlayerObject->transform()->SetAsFirstSibling();
  return names;
}

// Every level: its spawn point, and its own objects (finish points included) under an inactive root;
// their components are added once the level's objects all stand.
void Levels(Tarro_GameController& c, const LevelTable& table, const std::map<std::string, Ref<GameObject>>& movables,
            const LevelWiring& wiring) {
  Transform* levels = GameObject::Create("Levels")->transform();
  Transform* spawns = GameObject::Create("SpawnPoints")->transform();
  for (const LevelDefinition& def : table.levels) {
    Level_Data level;
    GameObject* root = GameObject::Create(Str("Level ", def.level), levels);
    root->SetActive(false);
    level.LevelObject = root;
    Transform* spawn = GameObject::Create(Str("Level ", def.level, " spawn"), spawns)->transform();
    spawn->SetPositionAndRotation(def.spawn, engine::Quat::Euler(0, def.spawnHeading, 0));
    level.PrimaryPlayer.SpawnPoint = spawn;
    for (size_t i = 0; i < def.items.size(); ++i) {
      const LevelDefinition::Item& item = def.items[i];
      Transform* place = GameObject::Create(Str("Item ", i, " place"), root->transform())->transform();
      place->SetPositionAndRotation(item.at, engine::Quat::Euler(0, item.heading, 0));
      auto found = movables.find(item.item);
      level.Items.push_back({found != movables.end() ? found->second : Ref<GameObject>(), place});
    }
    std::vector<LevelObjects::Pending> pending, finishes;
    for (const LevelDefinition::Objective& o : def.objectives)
      level.Objectives.push_back(
          {o.finish ? Ref<GameObject>(LevelObjects::Build(*o.finish, root->transform(), finishes)) : nullptr, o.instruction});
    for (const LevelObjectDefinition& object : def.objects) LevelObjects::Build(object, root->transform(), pending);
    // The finishes' components refer to what the level's objects build (a race's opponent vehicles),
    // so they are added last.
    pending.insert(pending.end(), finishes.begin(), finishes.end());
    LevelObjects::AddComponents(pending, LevelScope{root->transform(), &wiring});
    level.isTimeBased = def.timeBased;
    level.Minutes = def.minutes;
    level.Seconds = def.seconds;
    level.GiveReward = def.giveReward;
    level.RewardLevels = def.rewards;
    c.Levels.push_back(std::move(level));
  }
}

// The navigation mesh is baked as soon as the scene is built, while the level about to be played
// still hides its objects: the places they keep pedestrians out of (a canal laid across a street)
// join the bake as stand-ins in the city, where they stay for the level.
void KeepWalkersOffLevelWater(const Tarro_GameController& c, int mode, Transform* environment) {
  const int level = GameManager::Instance().CurrentLevel;
  if (LevelMode::IsFreeMode(mode) || level < 1 || level > static_cast<int>(c.Levels.size())) return;
  const GameObject* root = c.Levels[static_cast<size_t>(level - 1)].LevelObject.get();
  if (!root) return;
  for (const engine::NavMeshNotWalkable* dry : root->GetComponentsInChildren<engine::NavMeshNotWalkable>(true)) {
    const Transform* from = dry->transform();
    Transform* standIn = GameObject::Create(Str(from->gameObject()->name, " kept dry"), environment)->transform();
    standIn->SetPositionAndRotation(from->position(), from->rotation());
    standIn->SetLocalScale(from->lossyScale());
    auto* copy = standIn->gameObject()->AddComponent<engine::NavMeshNotWalkable>();
    copy->center = dry->center;
    copy->size = dry->size;
  }
}

// The city's traffic for the level about to be played: clear of its spawn (level 1's in free mode,
// where the vehicle starts there) and off the stretches it keeps clear.
GameObject* Traffic(const LevelTable& table, const vehicle::StreetLayout& streets, int mode) {
  const std::string_view scene = SceneName(mode == 0 ? Scenes::GamePlay_Fire : Scenes::GamePlay_Ambulance);
  const bool free = LevelMode::IsFreeMode(mode);
  const int level = free ? 1 : GameManager::Instance().CurrentLevel;
  if (level < 1 || level > static_cast<int>(table.levels.size()))
    return BuildGamePlayTraffic(scene, streets, {0, 0, 0}, {})->gameObject();
  const LevelDefinition& def = table.levels[static_cast<size_t>(level - 1)];
  const std::span<const LevelDefinition::ClearArea> none;
  return BuildGamePlayTraffic(scene, streets, def.spawn, free ? none : def.keepClear)->gameObject();
}

// The instructions of the level's tutorial, if it has one.
std::vector<std::string> TutorialOf(const LevelDefinition& def) {
  std::vector<std::string> steps;
  std::vector<const LevelObjectDefinition*> open;
  for (const LevelObjectDefinition& o : def.objects) open.push_back(&o);
  while (!open.empty()) {
    const LevelObjectDefinition* o = open.back();
    open.pop_back();
    for (const ComponentDefinition& c : o->components)
      if (c.type == "GameTutorial")
        for (const auto& step : c.fields["instructions"]) steps.push_back(step.get<std::string>());
    for (const LevelObjectDefinition& child : o->children) open.push_back(&child);
  }
  return steps;
}

// Every vehicle's first respawn point is the level's start (level 1's in free mode).
void StartRespawnPoints(Tarro_GameController& c, int mode) {
  const int level = LevelMode::IsFreeMode(mode) ? 1 : GameManager::Instance().CurrentLevel;
  if (level < 1 || level > static_cast<int>(c.Levels.size())) return;
  const Ref<Transform>& spawn = c.Levels[static_cast<size_t>(level - 1)].PrimaryPlayer.SpawnPoint;
  for (const Player_Attributes& player : c.Players)
    if (auto* additions = player.PlayerObject->GetComponent<VehicleAdditions>()) additions->ResetTransform = spawn;
}

// What the HUD says about the level about to be played.
HudText TextFor(const LevelTable& table, int mode) {
  HudText text;
  const int level = GameManager::Instance().CurrentLevel;
  if (LevelMode::IsFreeMode(mode)) {
    text.level = "Free mode";
    text.instruction = "Drive where you like: no clock, no objectives.";
  } else if (level >= 1 && level <= static_cast<int>(table.levels.size())) {
    const LevelDefinition& def = table.levels[static_cast<size_t>(level - 1)];
    text.level = Str("Level ", level, " - ", def.title);
    if (!def.objectives.empty()) text.instruction = def.objectives.front().instruction;
    text.tutorial = TutorialOf(def);
    if (def.giveReward && def.coins() > 0) text.reward = Str("+", def.coins(), " coins");
  }
  return text;
}

void Configure(Tarro_GameController& c, const GamePlaySettings& s, int mode, const GamePlayHud& hud) {
  const GamePlaySettings::Navigation& nav = mode == 0 ? s.fire : s.ambulance;
  c.PreviousScene = nav.previousScene;
  c.NextScene = nav.nextScene;
  c.GameWinDelay = s.gameWinDelay;
  c.GameLooseDelay = s.gameLooseDelay;
  c.ReasonBased = s.reasonBased;
  c.timeActive = s.timeActive;
  for (const GamePlaySettings::Reason& r : s.reasons) c.States.push_back({engine::Sprite::Load(r.icon), r.text});
  c.Game_Elements = hud.dialogues;
  c.Timer = hud.dialogues.Timer;
  c.hit_count = hud.hitCount;
  c.Reset_btn = hud.resetButton;
  c.Coin_btn = hud.coinButton;
  c.Countdown_timer = hud.countdown;
  c.coinText = hud.coinText;
  c.SettingPanel = hud.settingPanel;
  c.Tick = hud.tick;
  c.Tick2 = hud.tick2;
  c.Mobile_btnObj = hud.touchControls;
  c.ButtonControl = hud.touchRoot;
}
}  // namespace

void BuildGamePlayScene(const GamePlayContent& content, int mode) {
  LevelSeed::Apply(mode, GameManager::Instance().CurrentLevel);
  engine::PhysicsSystem::Get();     // primitives get their colliders from the physics layer
  engine::NavigationSystem::Get();  // and the city's ground its navigation mesh once the scene is built
  for (const std::string& fault : content.faults) engine::Debug::LogError(fault);
  if (!content.faults.empty()) engine::Debug::LogError("Gameplay: the tables have faults; the city is built without levels");
  const LevelTable empty;
  const LevelTable& table = content.faults.empty() ? content.Levels(mode) : empty;

  GameObject* holder = GameObject::Create("GameController");
  holder->tag = "GameController";
  auto* c = holder->AddComponent<Tarro_GameController>();

  c->Directions = Lights(content, table, mode);
  GameObject* environment = CityBuilder::Build(content.city);
  c->Environment = environment;
  const auto movables = Movables(content.city, environment->transform());
  const vehicle::StreetLayout streets = CityStreets(content.city);
  c->traffic = Traffic(table, streets, mode);
  CameraRig(*c);
  const MissionSounds sounds = MissionSoundsUnder(BuildGamePlaySounds(*c));
  HudText text = TextFor(table, mode);
  text.vehicles = Vehicles(*c, mode);
  const GamePlayHud hud = GamePlayHud::Build(text);
  EquipVehicles(*c, hud, sounds);
  Levels(*c, table, movables, Wiring(*c, hud, sounds, content.settings));
  KeepWalkersOffLevelWater(*c, mode, environment->transform());
  StartRespawnPoints(*c, mode);
  GuardVehicles(*c);
  BuildCityPopulation(content.city, mode);
  Configure(*c, content.settings, mode, hud);
  BuildGamePlayGuidance(hud, streets, holder);

  auto* buttons = holder->AddComponent<GamePlayButtons>();
  buttons->bindings = hud.bindings;
  buttons->controller = c;
  buttons->demo = holder->AddComponent<TarroDemo>();
  buttons->debugPanel = hud.debugPanel;

  const int level = GameManager::Instance().CurrentLevel;
  if (Autopilot::engaged && level >= 1 && level <= static_cast<int>(table.levels.size())) {
    auto* pilot = holder->AddComponent<Autopilot>();
    pilot->route = table.levels[static_cast<size_t>(level - 1)].route;
    pilot->prompts = table.levels[static_cast<size_t>(level - 1)].prompts;
  }
}

void BuildGamePlayFireScene() { BuildGamePlayScene(GamePlayContent::Shipped(), 0); }
void BuildGamePlayAmbulanceScene() { BuildGamePlayScene(GamePlayContent::Shipped(), 1); }

}  // namespace content
