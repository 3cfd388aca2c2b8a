/*
 * Turns the citizen factory's current configuration into the text of a population file.
 * loadDataFromCitizenFactoryData() copies the factory's static lists into popDBFile as plain
 * names, numbers and positions, ToText() renders that record as XML, and writeFile() puts the text
 * on disk. The record has to be filled first, since ToText() and writeFile() look only at
 * popDBFile and never at the factory. Element names and their order come from VisitActorData and
 * VisitTrabalhadorData, to which a Writer is passed as the visitor.
 */
#include "crowd/minds/XMLSaver.h"

#include "crowd/minds/PopulationFields.h"
#include "crowd/population/CitizenFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/Text.h"

#include <pugixml.hpp>

#include <sstream>

namespace crowd {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {
// A declared name as an element name: the colon, which a name may not hold outside a namespace
// prefix, becomes its escape _x003A_.
std::string ElementName(std::string_view declared) {
  std::string out;
  // For example, "a:b" becomes "a_x003A_b"; other characters pass through unchanged.
  for (char c : declared) out += c == ':' ? std::string("_x003A_") : std::string(1, c);
  return out;
}

// Writes each visited field as a child (or attribute) of node.
struct Writer {
  // A pugi::xml_node is a light handle into the document, so Writers are cheap to create and copy,
  // but none may be used after its xml_document is gone.
  pugi::xml_node node;

  pugi::xml_node Child(std::string_view name) { return node.append_child(ElementName(name).c_str()); }
  void Attribute(const char* name, int v) { node.append_attribute(name).set_value(v); }
  void Int(const char* name, int v) { Child(name).text().set(v); }
  void Float(const char* name, float v) { Child(name).text().set(engine::ToText(v).c_str()); }
  void Text(const char* name, const std::optional<std::string>& v) {
    // An absent value leaves no element at all, while an empty string still gets its element.
    if (v) Child(name).text().set(v->c_str());
  }
  void Position(const char* name, const Vector3& p) { Writer{Child(name)}.XYZ(p); }
  void XYZ(const Vector3& p) {
    Float("x", p.x);
    Float("y", p.y);
    Float("z", p.z);
  }
  void Names(const char* container, const char* item, const std::vector<std::string>& names) {
    // The container element is appended before the loop, so an empty list still shows up in the
    // file as an empty container.
    Writer list{Child(container)};
    for (const std::string& n : names) list.Child(item).text().set(n.c_str());
  }
  void Positions(const char* container, const char* item, const std::vector<Vector3>& points) {
    Writer list{Child(container)};
    for (const Vector3& p : points) Writer{list.Child(item)}.XYZ(p);
  }
  void Workers(const char* container, const char* item, const std::vector<TrabalhadorData>& workers) {
    Writer list{Child(container)};
    for (const TrabalhadorData& w : workers) {
      Writer entry{list.Child(item)};
      VisitTrabalhadorData(entry, w);
    }
  }
};

// The names of the templates in list; an empty entry is logged with message and left out.
std::vector<std::string> Names(const std::vector<Ref<GameObject>>& list, const char* message) {
  std::vector<std::string> names;
  for (const Ref<GameObject>& t : list) {
    // Left-out entries close up: a list of A, an empty entry and B gives the two names A and B.
    if (t) names.push_back(t->name);
    else engine::Debug::LogError(message);
  }
  return names;
}

Vector3 PositionOf(const Ref<GameObject>& object) { return object ? object->transform()->position() : Vector3{0, 0, 0}; }

template <typename Clip>
std::optional<std::string> NameOf(const Clip& clip) {
  // A missing clip becomes nullopt, which Writer::Text then leaves out of the file.
  return clip ? std::optional<std::string>(clip->name) : std::nullopt;
}
}  // namespace

std::filesystem::path XMLSaver::DefaultPlace() {
  return engine::Application::persistentDataPath() / "Resources" / "Mirelund" / "population.xml";
}

void XMLSaver::loadDataFromCitizenFactoryData() {
  // Starting from an empty record keeps a second call from adding a second entry to the first
  // one's.
  popDBFile = {};
  ActorData a;
  a.quantidade = CitizenFactory::quantity_Production;
  a.adults = Names(CitizenFactory::listaTemplates_Adults_Production, "There is no associated 3d model (citizen)!");
  a.children = Names(CitizenFactory::listaTemplates_Children_Production, "There is no associated 3d model (children)!");
  for (const Ref<GameObject>& anchor : CitizenFactory::anchors_Production) {
    if (anchor) a.anchors.push_back(anchor->transform()->position());
    else engine::Debug::LogError("There is no anchors (anchor)!");
  }
  // The casts cut towards zero, so a radius of 7.9 is stored as 7.
  a.anchorRadius = static_cast<int>(CitizenFactory::anchorRadius_Production);
  a.anchorHeight = static_cast<int>(CitizenFactory::anchorHeight_Production);
  for (const ClassWorkerProducao& def : CitizenFactory::listaDefinicaoWorkers) {
    TrabalhadorData w;
    // The profession is stored as its numeric value, so renumbering ProfessionType would change
    // the meaning of files already written.
    w.tipo = static_cast<int>(def.tipo);
    w.count = def.count;
    if (def.boneco) w.nome = def.boneco->name;
    w.posicao = PositionOf(def.posicaoInicial);
    w.raioAtracao = def.raioAtracao;
    w.animacao = NameOf(def.animacaoInicial);
    w.delivery = PositionOf(def.posicaoDelivery);
    w.freedom = def.freedom;
    w.animacao2 = NameOf(def.animacao2);
    a.worker.push_back(std::move(w));
  }
  popDBFile.list.push_back(std::move(a));
}

std::string XMLSaver::ToText() const {
  pugi::xml_document doc;
  // The declaration has to be the document's first child. Adding it by hand also lets it name the
  // encoding, and pugixml then does not put its own default declaration in front.
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = doc.append_child(kPopulationRoot);
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  pugi::xml_node list = root.append_child(kPopulationList);
  for (const ActorData& a : popDBFile.list) {
    Writer entry{list.append_child(kActorData)};
    VisitActorData(entry, a);
  }
  std::ostringstream out;
  // format_default indents the output and writes no byte order mark.
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

bool XMLSaver::writeFile(const std::filesystem::path& place) const {
  std::string error;
  // The whole text is built in memory before WriteAllText is called.
  if (engine::Files::WriteAllText(place, ToText(), &error)) return true;
  engine::Debug::LogError(engine::Str("XMLSaver: could not write ", place.string(), ": ", error));
  return false;
}

}  // namespace crowd
