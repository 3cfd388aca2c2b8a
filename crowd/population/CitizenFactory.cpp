/*
 * Fills a scene with pedestrians from the static configuration held by CitizenFactory. begin()
 * starts the routine that calls criaGajo_Producao once per interval and creates the workers in one
 * go, while createGajo adds a single citizen from a given genome. All three paths choose their
 * starting point through v3GetValidCoordinate, and both citizen paths end in MakeCitizen, which
 * hands out the identifier and extends listaGajos. The configuration must be in place before
 * begin(), because the worker definitions are read during that call.
 */
#include "crowd/population/CitizenFactory.h"

#include "crowd/minds/Global.h"
#include "crowd/minds/MarkovTemplate.h"
#include "crowd/population/GajoCitizen.h"
#include "crowd/population/GajoFollower.h"
#include "crowd/population/GajoWorker.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/Text.h"
#include "platform/navigation/NavMesh.h"

namespace crowd {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {
// Seconds between two adult citizens.
constexpr float kAdultInterval = 0.05f;
// Followers: an adult companion above the first draw's threshold, else (when child templates
// exist) a child above the second draw's; both draws are out of 100.
constexpr float kCompanionDraw = 97.5f, kChildDraw = 95.0f;
// Where a follower starts, from its leader.
const Vector3 kBesideLeader{1, 0, 0};
// Free-point search: the smallest radius, the attempts, how far from a drawn point the mesh may
// be, and how close other pedestrians may stand (at most one of them).
constexpr float kLeastRange = 5.0f, kMeshReach = 50.0f, kCrowded = 2.0f;
constexpr int kAttempts = 250, kMostNeighbours = 1;
// Spawn radius of a worker around its base and of a replacement citizen around its anchor.
constexpr float kWorkerRange = 5.0f, kReplacementRange = 30.0f;

// A uniformly drawn entry of list (it may be empty); none for an empty list.
GameObject* Pick(const std::vector<Ref<GameObject>>& list) {
  if (list.empty()) return nullptr;
  // The integer Range leaves out its upper bound, so three entries draw index 0, 1 or 2. The drawn
  // entry may itself be an empty reference, which is why callers test the result even for a list
  // that has entries.
  return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))].get();
}

// Copies template to p, makes it a citizen with the next identifier, and lists it.
GajoCitizen* MakeCitizen(const GameObject& shape, const Vector3& p, int suffix, std::shared_ptr<DNA::Genes> dna) {
  GameObject* copy = engine::Object::Instantiate(&shape, p, engine::Quat::Identity());
  copy->name += engine::ToText(suffix);
  auto* citizen = copy->AddComponent<GajoCitizen>();
  // The identifier is taken before the counter moves on, so the first citizen after a reset gets
  // 0, the next 1.
  const int id = CitizenFactory::qtGajosSinceBeginning++;
  citizen->init(id, std::move(dna));
  CitizenFactory::listaGajos.emplace_back(citizen);
  return citizen;
}

// Copies template beside the leader's spawn point p and makes it the leader's follower.
void MakeFollower(const GameObject& shape, GajoCitizen& leader, const Vector3& p, GajoFollower::WalkingMode mode,
                  bool activate) {
  GameObject* copy = engine::Object::Instantiate(&shape, p + kBesideLeader, engine::Quat::Identity());
  copy->AddComponent<GajoFollower>()->init(&leader, mode);
  if (activate) copy->SetActive(true);
}
}  // namespace

void CitizenFactory::Start() { MarkovTemplate().init(); }

void CitizenFactory::OnDestroy() {
  Singleton::OnDestroy();
  resetPopulation();
}

// These members are static and outlive the component, so a new static that describes the
// population has to be reset here too, or its value carries over into the next scene.
void CitizenFactory::resetPopulation() {
  listaGajos.clear();
  listaProdutores.clear();
  qtGajosSinceBeginning = 0;
  qtGajosBeginingPopulation = 0;
  quantity_Production = 0;
  anchorRadius_Production = 0;
  anchorHeight_Production = 0;
  anchors_Production.clear();
  keys_Production.clear();
  listaTemplates_Adults_Production.clear();
  listaTemplates_Children_Production.clear();
  listaDefinicaoWorkers.clear();
  i = 0;
}

void CitizenFactory::begin() {
  StartCoroutine(GenerateAdultPopulation(), "GenerateAdultPopulation");
  GenerateWorkingPopulation();
}

engine::Routine CitizenFactory::GenerateAdultPopulation() {
  i = 0;
  while (i < quantity_Production) {
    // The wait comes before the creation, so the first adult appears one interval after the start,
    // and 200 adults take at least about 10 seconds.
    co_await engine::WaitForSeconds(kAdultInterval);
    // A failed attempt still advances i, so a missing anchor or template ends in
    // quantity_Production logged errors and not in an endless loop.
    criaGajo_Producao(i, anchorRadius_Production);
    Global::gameState = Global::GameStateType::GAME_READY_HAS_AT_LEAST_ONE_CHARACTER;
    ++i;
  }
}

void CitizenFactory::criaGajo_Producao(int i, float radius) {
  const GameObject* anchor = Pick(anchors_Production);
  if (!anchor) {
    engine::Debug::LogError("Please add at least one anchor to the scene, to define where characters should appear");
    return;
  }
  const Vector3 p = v3GetValidCoordinate(anchor->transform()->position(), radius);
  const GameObject* shape = Pick(listaTemplates_Adults_Production);
  if (!shape) {
    engine::Debug::LogError("Citizen template is null!");
    return;
  }
  GajoCitizen* citizen = MakeCitizen(*shape, p, i, nullptr);

  // About 2.5 % of adults pass this draw. The branch returns either way, so a citizen never gets
  // both an adult companion and a child.
  if (engine::Random::Range(0.0f, 100.0f) > kCompanionDraw) {
    if (const GameObject* companion = Pick(listaTemplates_Adults_Production))
      MakeFollower(*companion, *citizen, p, GajoFollower::WalkingMode::ADULT, true);
    else
      engine::Debug::LogError("Follower:Citizen template is null!");
    return;
  }
  if (listaTemplates_Children_Production.empty()) return;
  const GameObject* child = Pick(listaTemplates_Children_Production);
  if (!child) {
    engine::Debug::LogError("Children template is null!");
    return;
  }
  // Only adults without a companion draw get here, so about 5 % of the remaining 97.5 %, or some
  // 49 in 1000 adults, lead a child.
  if (engine::Random::Range(0.0f, 100.0f) > kChildDraw)
    MakeFollower(*child, *citizen, p, GajoFollower::WalkingMode::CHILD, false);
}

void CitizenFactory::GenerateWorkingPopulation() {
  for (const ClassWorkerProducao& def : listaDefinicaoWorkers) {
    GameObject* shape = def.boneco.get();
    if (!shape) {
      engine::Debug::LogError(
          "Please add a character to the list of workers!! Alternatively, please delete the empty entry.");
      continue;
    }
    // The template is switched on while it is being copied, so that the copies start active, and
    // is switched off again after the loop to keep it hidden.
    shape->SetActive(true);
    for (int n = 0; n < def.count; ++n) {
      const GameObject* base = def.posicaoInicial.get();
      // The test sits inside the loop, so a definition with a count of 4 and no base logs four
      // errors, and the template is still switched off afterwards.
      if (!base || !def.boneco) {
        engine::Debug::LogError("Please add a base object to the worker definition!");
        continue;
      }
      const Vector3 p = v3GetValidCoordinate(base->transform()->position(), kWorkerRange);
      GameObject* copy = engine::Object::Instantiate(shape, p, engine::Quat::Identity());
      auto* worker = copy->AddComponent<GajoWorker>();
      listaProdutores.emplace_back(worker);
      worker->type = def.tipo;
      worker->basePositionTr = base->transform();
      worker->freedomBasePosition = def.raioAtracao;
      // Without a clip in the definition, the component keeps the animationProduction it was
      // created with.
      if (def.animacaoInicial) worker->animationProduction = def.animacaoInicial;
      // Only a two-state worker walks between its base and a delivery place. If that place is
      // missing, the error is logged and the worker is still created and initialised.
      if (def.tipo == Profession::ProfessionType::Two_States) {
        if (const GameObject* delivery = def.posicaoDelivery.get()) {
          worker->entregaPositionTr = delivery->transform();
          worker->animationTransaction = def.animacao2;
          worker->isWalkingAgent = true;
        } else {
          engine::Debug::LogError("There is no Delivery Object defined in a two state indivivual - Worker section");
        }
      } else {
        worker->isWalkingAgent = false;
      }
      worker->classe_animacao = 1;
      // init() comes last, so that the type, base, clips and walking flag are already set when it
      // runs.
      worker->init();
    }
    shape->SetActive(false);
  }
}

void CitizenFactory::createGajo(std::shared_ptr<DNA::Genes> dna) {
  const GameObject* shape = Pick(listaTemplates_Adults_Production);
  const GameObject* anchor = Pick(anchors_Production);
  if (!shape || !anchor) {
    engine::Debug::LogError("CitizenFactory: no citizen template or anchor to create a replacement citizen with");
    return;
  }
  const Vector3 p = v3GetValidCoordinate(anchor->transform()->position(), kReplacementRange);
  MakeCitizen(*shape, p, static_cast<int>(listaGajos.size()) - 1, std::move(dna));
}

Vector3 CitizenFactory::v3GetValidCoordinate(const Vector3& pos, float range) {
  // A radius below 5 is raised to 5, so an anchor radius of 0 still spreads citizens out, while 30
  // stays 30.
  const float r = std::max(range, kLeastRange);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    engine::NavMeshHit hit;
    // The point is drawn inside a sphere of radius r and then moved to the mesh, which may be up
    // to 50 units away, so the result can lie outside r. A miss uses up an attempt.
    if (!engine::NavMesh::SamplePosition(pos + r * engine::Random::insideUnitSphere(), hit, kMeshReach,
                                         engine::NavMesh::AllAreas))
      continue;
    // One pedestrian closer than 2 units is accepted; the second one ends the count and rejects
    // the point.
    int near = 0;
    for (const Gajo* g : Gajo::All())
      if (engine::Vec3::Distance(g->transform()->position(), hit.position) < kCrowded && ++near > kMostNeighbours)
        break;
    if (near <= kMostNeighbours) return hit.position;
  }
  // The fallback is returned without a mesh or crowding test, so callers get a point in every
  // case.
  return pos;
}

int CitizenFactory::getIndexGajo(const GajoCitizen* g1) const { return g1 ? getIndexGajo(g1->id) : -1; }

int CitizenFactory::getIndexGajo(int index) {
  // A linear search by id, in which emptied slots are passed over but still count towards the
  // index.
  for (size_t k = 0; k < listaGajos.size(); ++k)
    if (const GajoCitizen* g = listaGajos[k].get(); g && g->id == index) return static_cast<int>(k);
  return -1;
}

}  // namespace crowd
