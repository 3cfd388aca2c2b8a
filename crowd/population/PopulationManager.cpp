#include "crowd/population/PopulationManager.h"

#include "crowd/population/CitizenFactory.h"
#include "crowd/population/FactoryWorld.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Renderer.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/Terrain.h"

namespace crowd {

namespace {
// Puts each point on the active terrain's surface.
void DropOntoTerrain(const std::vector<engine::Ref<engine::GameObject>>& points) {
  const engine::Terrain* terrain = engine::Terrain::activeTerrain();
  if (!terrain) return;
  for (const engine::Ref<engine::GameObject>& point : points) {
    if (!point) continue;
    engine::Transform* t = point->transform();
    engine::Vector3 p = t->position();
    const float ground = terrain->transform()->position().y + terrain->SampleHeight(p);
    if (ground != p.y) t->SetPosition({p.x, ground, p.z});
  }
}
}  // namespace

void PopulationManager::Awake() {
  gameObject()->name = "Mire Lund";
  if (!GetComponent<FactoryWorld>()) gameObject()->AddComponent<FactoryWorld>();
  DropOntoTerrain(anchors);
  DropOntoTerrain(KeyPointsWorkers);
  global_influenceRadius = influenceRadius;
  global_heightAnchors = heightAnchors;
  copyDataFromInspectorToCitizenFactory();
}

// The mesh is baked once the scene's objects are awake, so it is looked for on the first frame.
// The boot (added in Awake) reads the population file on its own first frame, which may come
// before this one: once it has (its factory exists), the scene's values are not copied over the
// file's, so the file wins whichever frame hook runs first.
void PopulationManager::Start() {
  if (engine::NavMesh::GetSettingsCount() == 0)
    engine::Debug::LogError(
        "Looks like you forgot to create a navmesh before running, so that characters can have a walkable area. "
        "Check the window>Navigation, please :-)!");
  hide(anchors, "Size is greater than number of Anchors- Press the Add Key button instead. Alternatively, readjust "
                "the size number?");
  hide(KeyPointsWorkers, "Size is greater than number of Key workers - Press the Add Key button instead. "
                         "Alternatively, readjust the size number?");
  if (!GetComponent<CitizenFactory>()) copyDataFromInspectorToCitizenFactory();
}

void PopulationManager::hide(const std::vector<engine::Ref<engine::GameObject>>& points, const char* missing) const {
  for (const engine::Ref<engine::GameObject>& point : points) {
    if (!point) {
      engine::Debug::LogWarning(missing);
      continue;
    }
    if (auto* r = point->GetComponent<engine::Renderer>()) r->SetEnabled(false);
  }
}

void PopulationManager::copyDataFromInspectorToCitizenFactory() {
  CitizenFactory::quantity_Production = quantity;
  CitizenFactory::anchorRadius_Production = static_cast<float>(influenceRadius);
  CitizenFactory::anchorHeight_Production = static_cast<float>(global_heightAnchors);
  CitizenFactory::anchors_Production = anchors;
  CitizenFactory::listaTemplates_Adults_Production = templatesCitizens;
  CitizenFactory::listaTemplates_Children_Production = templatesChildren;
  CitizenFactory::listaDefinicaoWorkers.clear();
  for (const Worker& w : workersDB.list) {
    dummy.tipo = w.type;
    dummy.count = w.count;
    dummy.boneco = w.actor;
    dummy.posicaoInicial = w.baseAnchor;
    dummy.animacaoInicial = w.animationProduction;
    dummy.posicaoDelivery = w.deliveryLocation;
    dummy.raioAtracao = w.radiusAttraction;
    dummy.freedom = w.freedomDelivery;
    dummy.animacao2 = w.animationTransaction;
    CitizenFactory::listaDefinicaoWorkers.push_back(dummy);
  }
}

}  // namespace crowd
