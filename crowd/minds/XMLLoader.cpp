/*
 * Finds a scene's population file, has it parsed and installs the result in CitizenFactory's
 * static fields. The record waits in popDBFile between the two halves: readFile and LoadFromText
 * fill it, or leave it empty on failure, and loadData copies it into the factory. LoadItems runs
 * both, going on to loadData only after a successful read, so a missing or faulty file leaves the
 * factory as it was.
 */
#include "crowd/minds/XMLLoader.h"

#include "crowd/minds/PopulationReader.h"
#include "crowd/population/CharacterTemplate.h"
#include "crowd/population/CitizenFactory.h"
#include "platform/animation/AnimationClip.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Text.h"

#include <optional>

namespace crowd {

using engine::Vector3;

namespace {
// A hidden marker of the loaded population at p: a cylinder with its rendering off.
engine::GameObject* Marker(const std::string& name, const Vector3& p) {
  engine::GameObject* marker = engine::GameObject::Create(name);
  marker->transform()->SetPosition(p);
  marker->AddComponent<engine::Renderer>(engine::PrimitiveType::Cylinder)->SetEnabled(false);
  return marker;
}

void AddTemplates(const std::vector<std::string>& names, std::vector<engine::Ref<engine::GameObject>>& into) {
  for (const std::string& name : names) {
    // A name that is not found is skipped with a warning, so the list can end up shorter than the
    // file's.
    if (engine::GameObject* t = FindCharacterTemplate(name)) into.emplace_back(t);
    else engine::Debug::LogWarning("LoadXML: the specified resource was not found: " + name);
  }
}

std::shared_ptr<const engine::AnimationClip> ClipNamed(const std::optional<std::string>& name) {
  // An absent name gives a null clip without any lookup.
  return name ? engine::AnimationClip::Find(*name) : nullptr;
}
}  // namespace

std::string XMLLoader::SceneResource(std::string_view scene) { return engine::Str("Mirelund/", scene, "/population"); }

void XMLLoader::LoadItems(std::string_view scene) {
  if (readFile(scene)) loadData();
}

bool XMLLoader::readFile(std::string_view scene) {
  popDBFile = {};
  // The scene's own resource is tried before kResource, and the first one located decides: if that
  // file then fails to read or parse, the other is not tried.
  for (const std::string& name : {SceneResource(scene), std::string(kResource)})
    if (const auto path = engine::Resources::Locate(name)) return readFile(*path);
  engine::Debug::LogWarning(engine::Str("LoadXML: no population file for the scene ", scene, " (resources ",
                                        SceneResource(scene), ", ", kResource, "); the scene's own population stays"));
  return false;
}

bool XMLLoader::readFile(const std::filesystem::path& path) {
  // Emptied before reading, so that entries of an earlier load cannot survive a failed one.
  popDBFile = {};
  const std::optional<std::string> text = engine::Files::ReadAllText(path);
  if (!text) {
    engine::Debug::LogError(engine::Str("LoadXML: cannot read ", path.string(), "; the scene's own population stays"));
    return false;
  }
  // The path goes along as the source, so a fault reads as path, line and reason.
  return LoadFromText(*text, path.string());
}

std::optional<populationDB> XMLLoader::Parse(std::string_view text, std::string_view source, std::string& fault) {
  return PopulationReader::Parse(text, source, fault);
}

bool XMLLoader::LoadFromText(std::string_view text, std::string_view source) {
  std::string fault;
  std::optional<populationDB> db = Parse(text, source, fault);
  // Moving the record out leaves db engaged, so the tests of db below still tell success from
  // failure.
  popDBFile = db ? std::move(*db) : populationDB{};
  if (!db) engine::Debug::LogError(fault + "; the scene's own population stays");
  return db.has_value();
}

void XMLLoader::loadData() {
  // A valid file without entries also leaves the scene's population in place, since the lists are
  // cleared only after this.
  if (popDBFile.list.empty()) return;
  // The file's templates and worker definitions take the place of the scene's own: a file
  // written from a scene's population and read back into it gives that population once, not twice.
  CitizenFactory::listaTemplates_Adults_Production.clear();
  CitizenFactory::listaTemplates_Children_Production.clear();
  CitizenFactory::listaDefinicaoWorkers.clear();
  // With several entries, templates and workers add up, while quantity, radius and anchors are
  // replaced each time: entries of 10 and 20 citizens leave a quantity of 20.
  for (const ActorData& a : popDBFile.list) {
    CitizenFactory::quantity_Production = a.quantidade;
    engine::Debug::Log(engine::Str("LoadXML: quantity citizens ", a.quantidade));
    CitizenFactory::anchorRadius_Production = static_cast<float>(a.anchorRadius);
    engine::Debug::Log(engine::Str("LoadXML: anchorRadius ", a.anchorRadius));
    auto& anchors = CitizenFactory::anchors_Production;
    anchors.clear();
    // The index makes the marker names WalkerAnchor0, WalkerAnchor1 and so on, in the file's
    // order.
    for (size_t j = 0; j < a.anchors.size(); ++j) anchors.emplace_back(Marker(engine::Str("WalkerAnchor", j), a.anchors[j]));
    engine::Debug::Log(engine::Str("LoadXML:Carregou anchors ", anchors.size()));

    AddTemplates(a.adults, CitizenFactory::listaTemplates_Adults_Production);
    AddTemplates(a.children, CitizenFactory::listaTemplates_Children_Production);
    engine::Debug::Log(engine::Str("LoadXML:Carregou templates Adult Citizens ",
                                   CitizenFactory::listaTemplates_Adults_Production.size()));
    engine::Debug::Log(engine::Str("LoadXML:Carregou templates Children ",
                                   CitizenFactory::listaTemplates_Children_Production.size()));

    for (size_t i = 0; i < a.worker.size(); ++i) {
      const TrabalhadorData& w = a.worker[i];
      ClassWorkerProducao def;
      // The cast needs no check here because PopulationReader faults any tipo other than 0 or 1.
      def.tipo = static_cast<Profession::ProfessionType>(w.tipo);
      def.count = w.count;
      if (w.nome) def.boneco = FindCharacterTemplate(*w.nome);
      def.posicaoInicial = Marker(engine::Str("KeyAnchor", i), w.posicao);
      // A clip named like both serves only as the production clip.
      def.animacaoInicial = ClipNamed(w.animacao);
      // Two absent names also compare equal, so animacao2 is then left at its default.
      if (w.animacao2 != w.animacao) def.animacao2 = ClipNamed(w.animacao2);
      def.posicaoDelivery = Marker(engine::Str("KeyAnchor", i), w.delivery);
      def.raioAtracao = w.raioAtracao;
      def.freedom = w.freedom;
      // Each worker adds two keys, base first and delivery second. They are taken from def before
      // it is moved into the list below, after which its members can no longer be relied on.
      CitizenFactory::keys_Production.emplace_back(def.posicaoInicial);
      CitizenFactory::keys_Production.emplace_back(def.posicaoDelivery);
      CitizenFactory::listaDefinicaoWorkers.push_back(std::move(def));
    }
    engine::Debug::Log("LoadXML:Carregou workers ");
  }
}

}  // namespace crowd
