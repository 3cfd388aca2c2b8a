/*
 * Turns a population plan and a city's site into a crowd under one "Population" object. The plan
 * says who lives there and the site says where; workers are matched to bases by name and merchants
 * to stalls by index. BuildPopulation fills a PopulationManager with character templates, anchors,
 * key points and worker definitions, while merchants are placed in the scene directly. An entry
 * that cannot be matched is skipped, so the rest of the crowd is still built. Templates must be
 * registered and the merchants' controller loaded first, because the later steps look up
 * characters and clips by name.
 */
#include "content/scenes/PopulationBuilder.h"

#include "content/scenes/CharacterTemplates.h"
#include "content/scenes/PopulationPlan.h"
#include "content/scenes/Shapes.h"
#include "crowd/minds/Log.h"
#include "crowd/population/CrowdControllers.h"
#include "crowd/population/Mercadeiro.h"
#include "crowd/population/PopulationManager.h"
#include "platform/animation/AnimationClip.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Text.h"

#include <map>

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {
// Markers of anchors and key points: hidden once the scene runs.
const Vector3 kMarker{0.3f, 0.05f, 0.3f};
const Color kAnchorColour{0.2f, 0.6f, 1, 1}, kKeyColour{1, 0.6f, 0.2f, 1};
// A merchant's counter: in front of it, at waist height, with an awning over both.
constexpr float kCounterAhead = 0.9f;
const Vector3 kCounter{1.8f, 0.95f, 0.7f}, kAwning{2.2f, 0.06f, 1.9f};
const Color kWood{0.55f, 0.38f, 0.22f, 1}, kCanvas{0.85f, 0.2f, 0.2f, 1};
// The population's diversity is written to the log once a minute of game time.
constexpr float kStatisticsInterval = 60;

// A name without a template is left out, so the result can be shorter than names: three names with
// one unknown give two templates. The order is kept.
std::vector<Ref<GameObject>> Templates(const std::vector<std::string>& names) {
  std::vector<Ref<GameObject>> out;
  for (const std::string& name : names)
    if (GameObject* t = engine::Resources::LoadTemplate(CharacterResource(name))) out.emplace_back(t);
  return out;
}

GameObject* Marker(const char* name, Transform* parent, const Vector3& at, const Color& colour) {
  return Look(name, engine::PrimitiveType::Cylinder, parent, at, kMarker, colour);
}

// A loaded clip of the workers' controller by name; none (with a warning) for a name it lacks.
std::shared_ptr<const engine::AnimationClip> Clip(const std::string& name, std::string_view entry) {
  // An empty name means that the plan wants no clip, so it gives null without a warning. Find sees
  // only clips already loaded, so BuildPopulation loads the controller before it calls AddWorkers.
  if (name.empty()) return nullptr;
  auto clip = engine::AnimationClip::Find(name);
  if (!clip) engine::Debug::LogWarning(engine::Str("Population ", entry, ": no animation clip named ", name));
  return clip;
}

// The base and delivery markers of the site's bases, made the first time a worker asks for one.
class KeyPoints {
 public:
  // Keeps references to the site and the manager, so it must not outlive either; BuildPopulation
  // uses it as a local.
  KeyPoints(const PopulationSite& site, Transform* parent, crowd::PopulationManager& manager)
      : site_(site), parent_(parent), manager_(manager) {}

  struct Base {
    Ref<GameObject> production, delivery;
  };
  // The markers of the base named name, or nothing when the site has no such base.
  const Base* Find(const std::string& name) {
    // Two worker groups that name the same base share its markers, so the manager lists each
    // marker once. The returned pointer stays valid as more bases are added, since std::map does
    // not move its elements.
    if (auto it = made_.find(name); it != made_.end()) return &it->second;
    for (const PopulationSite::WorkerBase& b : site_.bases) {
      if (b.name != name) continue;
      // The entry is created only after the name has matched. Creating it earlier would leave an
      // empty base behind for an unknown name, and the next lookup would return that as found.
      Base& m = made_[name];
      m.production = Mark(engine::Str("Base ", name), b.position);
      // Delivery is optional: without one the reference stays empty, and the worker definition
      // receives it that way.
      if (b.delivery) m.delivery = Mark(engine::Str("Delivery ", name), *b.delivery);
      return &m;
    }
    return nullptr;
  }

 private:
  GameObject* Mark(const std::string& name, const Vector3& at) {
    GameObject* m = Marker(name.c_str(), parent_, at, kKeyColour);
    manager_.KeyPointsWorkers.emplace_back(m);
    return m;
  }
  const PopulationSite& site_;
  Transform* parent_;
  crowd::PopulationManager& manager_;
  std::map<std::string, Base> made_;
};

void AddWorkers(const PopulationPlan& plan, std::string_view entry, KeyPoints& keys, crowd::PopulationManager& manager) {
  for (const PopulationPlan::WorkerPlan& w : plan.workers) {
    // Looking up the base also creates its markers, so they appear even when the group is then
    // skipped for want of a template.
    const KeyPoints::Base* base = keys.Find(w.base);
    GameObject* actor = engine::Resources::LoadTemplate(CharacterResource(w.actor));
    if (!base || !actor) {
      if (!base) engine::Debug::LogWarning(engine::Str("Population ", entry, ": the city has no worker base named ", w.base));
      continue;
    }
    crowd::Worker def;
    def.type = w.profession;
    def.count = w.count;
    def.actor = actor;
    def.baseAnchor = base->production;
    def.radiusAttraction = w.radiusAttraction;
    def.animationProduction = Clip(w.production, entry);
    def.deliveryLocation = base->delivery;
    def.freedomDelivery = w.freedomDelivery;
    def.animationTransaction = Clip(w.transaction, entry);
    // Derived from the profession, not read from the plan: only Two_States counts as walking.
    def.isWalkingAgent = w.profession == crowd::Profession::ProfessionType::Two_States;
    manager.workersDB.list.push_back(def);
  }
}

void AddMerchant(const PopulationPlan::MerchantPlan& m, const PopulationSite::Stall& stall, Transform* parent) {
  const GameObject* shape = engine::Resources::LoadTemplate(CharacterResource(m.actor));
  if (!shape) return;
  const engine::Quaternion facing = engine::Quat::Euler(0, stall.facing, 0);
  GameObject* merchant = engine::Object::Instantiate(shape, stall.position, facing, parent);
  merchant->name = "Merchant " + m.actor;
  // Set on the placed copy, not on the shared template. The template must come with an Animator,
  // as the result is used unchecked.
  merchant->GetComponent<engine::Animator>()->SetRuntimeAnimatorController(
      crowd::LoadCrowdController(crowd::kMercadeiroController));
  auto* trader = merchant->AddComponent<crowd::Mercadeiro>();
  trader->idleAction = m.idleAction;
  trader->typeOfResourceProduced = m.resource;

  // The offset is turned with the stall: at position (10, 0, 5) facing 90 degrees, front is (10.9,
  // 0, 5).
  const Vector3 front = stall.position + facing * Vector3{0, 0, kCounterAhead};
  Shape("Counter", engine::PrimitiveType::Cube, parent, front + Vector3{0, kCounter.y * 0.5f, 0}, kCounter, kWood);
  // Centred midway between merchant and front, 0.45 m ahead of him, so its 1.9 m depth reaches
  // from 0.5 m behind him to 1.4 m ahead.
  GameObject* awning = Look("Awning", engine::PrimitiveType::Cube, parent,
                            (stall.position + front) * 0.5f + Vector3{0, 2.3f, 0}, kAwning, kCanvas);
  awning->transform()->SetRotation(facing);
}
}  // namespace

crowd::PopulationManager* BuildPopulation(std::string_view entry, const PopulationSite& site) {
  RegisterCharacterTemplates();
  crowd::LoadCrowdController(crowd::kMercadeiroController);  // its clips become the engine's loaded clips
  const PopulationPlan plan = PopulationPlan::Load(entry);

  GameObject* root = GameObject::Create("Population");
  auto* manager = root->AddComponent<crowd::PopulationManager>();
  manager->quantity = plan.citizens;
  manager->influenceRadius = plan.influenceRadius;
  manager->heightAnchors = plan.heightAnchors;
  manager->templatesCitizens = Templates(plan.adults);
  manager->templatesChildren = Templates(plan.children);

  Transform* anchors = GameObject::Create("Anchors", root->transform())->transform();
  for (size_t i = 0; i < site.anchors.size(); ++i)
    manager->anchors.emplace_back(Marker(engine::Str("Anchor ", i).c_str(), anchors, site.anchors[i], kAnchorColour));

  KeyPoints keys(site, GameObject::Create("Worker places", root->transform())->transform(), *manager);
  AddWorkers(plan, entry, keys, *manager);

  Transform* market = GameObject::Create("Merchants", root->transform())->transform();
  for (const PopulationPlan::MerchantPlan& m : plan.merchants) {
    // With three stalls the valid indices are 0 to 2. The test for a negative value must come
    // before the cast to size_t below, which would turn -1 into a huge index.
    if (m.stall < 0 || m.stall >= static_cast<int>(site.stalls.size())) {
      engine::Debug::LogWarning(engine::Str("Population ", entry, ": the city has no stall ", m.stall, " for ", m.actor));
      continue;
    }
    AddMerchant(m, site.stalls[static_cast<size_t>(m.stall)], market);
  }

  auto* statistics = root->AddComponent<crowd::Log>();
  // The first delay equals the interval, so the first entry is written after 60 seconds, not at
  // the start.
  statistics->InvokeRepeating("calculaIndices", kStatisticsInterval, kStatisticsInterval, &crowd::Log::calculaIndices);
  return manager;
}

}  // namespace content
