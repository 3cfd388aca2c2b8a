// Population files: what the writer makes of the factory's values, the reader taking back every
// document the writer produces (names ending in a colon included), what it puts into the
// factory, and a file that is missing or is not a population file, reported by file and line
// while the scene's population stays as it was.
#include "tests/crowd/population/CrowdWorld.h"

#include "crowd/minds/XMLLoader.h"
#include "crowd/minds/XMLSaver.h"
#include "crowd/population/CrowdControllers.h"
#include "platform/animation/AnimationClip.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Text.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

using crowd::CitizenFactory;
using crowd::XMLLoader;
using crowd::XMLSaver;
using engine::Vector3;

// The tests go through the factory's static members: Factory() fills them, Written() collects them
// into a saver, and a loader puts a parsed document back into them.
class PopulationFile : public sirens::testing::CrowdWorld {
 protected:
  void SetUp() override {
    CrowdWorld::SetUp();
    Scene();
    crowd::LoadCrowdController(crowd::kMercadeiroController);  // the clips
    // The names are registered under their full resource path, while the figure gets only what
    // follows the folder: "Mirelund/Characters/" is 20 characters long, so substr(20) leaves
    // "Ana". The lambda copies a pointer to a string literal, which stays valid after the loop.
    for (const char* name : {"Mirelund/Characters/Ana", "Mirelund/Characters/Rui", "Mirelund/Characters/Baker"})
      engine::Resources::RegisterTemplate(name, [name] { return Figure(std::string(name).substr(20).c_str()); });
  }
  // A factory with two adult templates, no child template, three anchors and one two-state worker.
  static void Factory() {
    CitizenFactory::quantity_Production = 40;
    // The fraction is chosen to tell truncation from rounding: 7.9 must be written as 7, where
    // rounding would give 8.
    CitizenFactory::anchorRadius_Production = 7.9f;
    CitizenFactory::anchorHeight_Production = 1;
    // Templates and anchors are appended to what the factory already holds, whereas the worker
    // list at the end is replaced, so a second call would double the former but not the latter.
    for (const char* name : {"Mirelund/Characters/Ana", "Mirelund/Characters/Rui"})
      CitizenFactory::listaTemplates_Adults_Production.emplace_back(engine::Resources::LoadTemplate(name));
    for (const Vector3& p : {Vector3{1, 0, 2}, Vector3{-3.5f, 0.25f, 4}, Vector3{0.1f, 0, -7}})
      CitizenFactory::anchors_Production.emplace_back(Anchor(p));
    crowd::ClassWorkerProducao w;
    w.tipo = crowd::Profession::ProfessionType::Two_States;
    w.count = 2;
    w.boneco = engine::Resources::LoadTemplate("Mirelund/Characters/Baker");
    w.posicaoInicial = Anchor({-10, 0, 5}, "Bakery");
    w.posicaoDelivery = Anchor({10, 0, -5}, "Square");
    w.animacaoInicial = engine::AnimationClip::Find("Kneading");
    w.animacao2 = engine::AnimationClip::Find("Trading");
    // 2.5 and 1.25 are exact in binary, so the test that reads them back can compare floats with
    // plain equality.
    w.raioAtracao = 2.5f;
    w.freedom = 1.25f;
    CitizenFactory::listaDefinicaoWorkers = {w};
  }
  // Each call collects the factory's values anew, so a change made to the factory shows only in a
  // saver made after it.
  static XMLSaver Written() {
    XMLSaver saver;
    saver.loadDataFromCitizenFactoryData();
    return saver;
  }
  // Names come in document order with repeats kept, so comparing the result checks order and
  // number as well as presence. A text node would appear as an empty name.
  static std::vector<std::string> Children(const pugi::xml_node& n) {
    std::vector<std::string> names;
    for (pugi::xml_node c : n.children()) names.emplace_back(c.name());
    return names;
  }
};

TEST_F(PopulationFile, TheWriterWritesOneEntryWithColonNamedAttributesAndEscapedElements) {
  Factory();
  const std::string text = Written().ToText();
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(text.c_str()));
  // Checked on the raw text, because pugixml's default parsing leaves the declaration out of the
  // tree.
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u);
  const pugi::xml_node root = doc.document_element();
  EXPECT_STREQ(root.name(), "populationDB");
  const pugi::xml_node actor = root.child("Population").child("ActorData");
  // A missing node converts to false, so this says that the factory's values make a single entry.
  EXPECT_FALSE(actor.next_sibling());
  EXPECT_STREQ(actor.attribute("Quantos:").value(), "40");
  EXPECT_STREQ(actor.attribute("AnchorRadius:").value(), "7") << "truncated";
  EXPECT_STREQ(actor.attribute("AnchorHeight:").value(), "1");
  // Attributes keep their raw colon, but in element names it is escaped as _x003A_, 3A being the
  // colon's code in hexadecimal. Anyone looking up an element must use the escaped form.
  EXPECT_EQ(Children(actor), (std::vector<std::string>{"Citizens", "Children", "Position_x003A_", "Trabalhador_x003A_"}));
  EXPECT_EQ(Children(actor.child("Citizens")), (std::vector<std::string>{"Adultos_x003A_", "Adultos_x003A_"}));
  EXPECT_STREQ(actor.child("Citizens").first_child().child_value(), "Ana");
  // There is no child template, yet the list of names above requires the Children element itself:
  // an empty list is written as an empty element.
  EXPECT_TRUE(Children(actor.child("Children")).empty());
  EXPECT_EQ(Children(actor.child("Position_x003A_")).size(), 3u);
  EXPECT_EQ(Children(actor.child("Position_x003A_").first_child()), (std::vector<std::string>{"x", "y", "z"}));
  const pugi::xml_node worker = actor.child("Trabalhador_x003A_").child("Workers_x003A_");
  EXPECT_EQ(Children(worker), (std::vector<std::string>{"tipo", "count", "nome", "posicao", "raioAtracao", "animacao",
                                                        "delivery", "freedom", "animacao2"}));
  EXPECT_STREQ(worker.child("animacao2").child_value(), "Trading");

  // A negative radius settles which way the fraction goes: -2.5 becomes -2, so the cut is towards
  // zero, where rounding down would give -3.
  CitizenFactory::anchorRadius_Production = -2.5f;
  CitizenFactory::listaDefinicaoWorkers[0].boneco.Reset();
  const std::string again = Written().ToText();
  // Loading again destroys the first tree, so root, actor and worker must not be used from here
  // on; the entry is looked up afresh as a2.
  doc.load_string(again.c_str());
  const pugi::xml_node a2 = doc.document_element().child("Population").child("ActorData");
  EXPECT_STREQ(a2.attribute("AnchorRadius:").value(), "-2");
  EXPECT_FALSE(a2.child("Trabalhador_x003A_").child("Workers_x003A_").child("nome")) << "no template, no name";
}

TEST_F(PopulationFile, ReadsBackWhatItWroteAndPutsItIntoTheFactory) {
  Factory();
  const XMLSaver saver = Written();
  XMLLoader loader;
  ASSERT_TRUE(loader.LoadFromText(saver.ToText(), "written"));
  // Compares the data the two sides hold before any of it goes back into the factory, so a
  // difference here lies in the writing or parsing and not in loadData.
  EXPECT_EQ(loader.popDBFile, saver.popDBFile);

  // Factory() left its own values behind; the reset stands between them and loadData so that the
  // checks below look at what the reader puts in.
  CitizenFactory::resetPopulation();
  loader.loadData();
  EXPECT_EQ(CitizenFactory::quantity_Production, 40);
  // The trip is lossy for the radius: 7.9 went out as 7 and its fraction is gone, while the
  // anchors' coordinates keep theirs.
  EXPECT_EQ(CitizenFactory::anchorRadius_Production, 7);
  ASSERT_EQ(CitizenFactory::anchors_Production.size(), 3u);
  // An anchor is written as x, y and z only, so its name is made up on reading from its place in
  // the list: the second one, index 1, is WalkerAnchor1.
  EXPECT_EQ(CitizenFactory::anchors_Production[1]->name, "WalkerAnchor1");
  EXPECT_EQ(CitizenFactory::anchors_Production[1]->transform()->position(), Vector3(-3.5f, 0.25f, 4));
  ASSERT_EQ(CitizenFactory::listaTemplates_Adults_Production.size(), 2u);
  // Compares pointers, not names: LoadTemplate has to return the same object for the same path.
  // The file holds just "Ana", so the reader has to add the folder.
  EXPECT_EQ(CitizenFactory::listaTemplates_Adults_Production[0].get(),
            engine::Resources::LoadTemplate("Mirelund/Characters/Ana")) << "found by name in the characters' folder";
  ASSERT_EQ(CitizenFactory::listaDefinicaoWorkers.size(), 1u);
  const crowd::ClassWorkerProducao& w = CitizenFactory::listaDefinicaoWorkers[0];
  EXPECT_EQ(w.tipo, crowd::Profession::ProfessionType::Two_States);
  EXPECT_EQ(w.count, 2);
  EXPECT_EQ(w.boneco->name, "Baker");
  // The scene object was called "Bakery", but only its position survives the file; the anchor that
  // is read back gets a numbered name.
  EXPECT_EQ(w.posicaoInicial->name, "KeyAnchor0");
  EXPECT_EQ(w.posicaoInicial->transform()->position(), Vector3(-10, 0, 5));
  EXPECT_EQ(w.posicaoDelivery->transform()->position(), Vector3(10, 0, -5));
  EXPECT_EQ(w.animacaoInicial, engine::AnimationClip::Find("Kneading"));
  EXPECT_EQ(w.animacao2, engine::AnimationClip::Find("Trading"));
  EXPECT_EQ(w.raioAtracao, 2.5f);
  EXPECT_EQ(w.freedom, 1.25f);
  EXPECT_EQ(CitizenFactory::keys_Production.size(), 2u);
}

TEST_F(PopulationFile, AHandWrittenFileReadsWithItsEntriesInOrder) {
  // Two entries: the second's quantity, radius and anchors win; templates and workers of both
  // take the place of the scene's own. Unknown elements are ignored; a worker without a delivery
  // place has its delivery point at the origin.
  CitizenFactory::listaTemplates_Adults_Production.emplace_back(Figure("SceneOwn"));
  // The first entry sets everything the second must override or add to: quantity 12, radius 3, an
  // anchor at (5, 0, 5), a template and a worker. The second leaves out the radius, the workers
  // and one anchor's y.
  const char* text = R"(<?xml version="1.0" encoding="utf-8"?>
<populationDB xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <Population>
    <ActorData Quantos:="12" AnchorRadius:="3">
      <Citizens><Adultos_x003A_>Ana</Adultos_x003A_><Adultos_x003A_>Nobody</Adultos_x003A_></Citizens>
      <Position_x003A_><Anchors_x003A_><x>5</x><y>0</y><z>5</z></Anchors_x003A_></Position_x003A_>
      <Trabalhador_x003A_><Workers_x003A_><tipo>0</tipo><count>1</count><nome>Baker</nome></Workers_x003A_></Trabalhador_x003A_>
      <Mood>cheerful</Mood>
    </ActorData>
    <ActorData Quantos:="40">
      <Citizens><Adultos_x003A_>Rui</Adultos_x003A_></Citizens>
      <Position_x003A_>
        <Anchors_x003A_><x>1</x><z>-1</z></Anchors_x003A_>
        <Anchors_x003A_><x>2</x><y>0.5</y><z>-2</z></Anchors_x003A_>
      </Position_x003A_>
    </ActorData>
  </Population>
</populationDB>)";
  XMLLoader loader;
  ASSERT_TRUE(loader.LoadFromText(text, "hand.xml"));
  loader.loadData();
  EXPECT_EQ(CitizenFactory::quantity_Production, 40);
  EXPECT_EQ(CitizenFactory::anchorRadius_Production, 0) << "the second entry has none";
  ASSERT_EQ(CitizenFactory::anchors_Production.size(), 2u);
  // The anchor's y is absent and reads as 0. The first entry's anchor at (5, 0, 5) is gone, as the
  // size of 2 also shows.
  EXPECT_EQ(CitizenFactory::anchors_Production[0]->transform()->position(), Vector3(1, 0, -1));
  ASSERT_EQ(CitizenFactory::listaTemplates_Adults_Production.size(), 2u) << "Ana and Rui; Nobody is not found";
  EXPECT_EQ(CitizenFactory::listaTemplates_Adults_Production[1]->name, "Rui");
  // An unknown template name costs a warning and that one template; the rest of the file is still
  // put into the factory.
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "not found: Nobody"));
  // This worker comes from the first entry although the second has none: worker lists add up over
  // the entries, unlike quantity, radius and anchors.
  ASSERT_EQ(CitizenFactory::listaDefinicaoWorkers.size(), 1u);
  EXPECT_EQ(CitizenFactory::listaDefinicaoWorkers[0].posicaoDelivery->transform()->position(), Vector3(0, 0, 0));
  EXPECT_FALSE(CitizenFactory::listaDefinicaoWorkers[0].animacaoInicial);
  EXPECT_TRUE(log.Contains("LoadXML: quantity citizens 40"));
  EXPECT_TRUE(log.Contains("LoadXML:Carregou anchors 2"));
}

TEST_F(PopulationFile, AFileThatIsNotAPopulationFileIsReportedByFileAndLine) {
  // Each fault starts with file and line, counted from 1 by the newlines in the text. In the
  // malformed case the closing tag that does not match stands after three newlines, hence
  // bad.xml:4; the bad profession's Workers element follows two, hence 3.
  const struct {
    const char* what;
    const char* text;
    const char* fault;
  } cases[] = {
      {"malformed", "<populationDB>\n  <Population>\n    <ActorData Quantos:=\"4\">\n</populationDB>",
       "bad.xml:4: not well-formed XML"},
      {"another document", "<?xml version=\"1.0\"?>\n<svg/>", "bad.xml:2: not a population file"},
      {"a bad number", "<populationDB><Population>\n<ActorData Quantos:=\"forty\"/></Population></populationDB>",
       "bad.xml:2: Quantos: is not a whole number: 'forty'"},
      {"a bad profession",
       "<populationDB><Population><ActorData>\n<Trabalhador_x003A_>\n<Workers_x003A_><tipo>5</tipo></Workers_x003A_>"
       "</Trabalhador_x003A_></ActorData></Population></populationDB>",
       "bad.xml:3: tipo must be 0 (One_State) or 1 (Two_States), not 5"},
      {"empty", "", "bad.xml:1: not well-formed XML"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared inside the loop so that no case can pass on the message of the one before.
    std::string fault;
    EXPECT_FALSE(XMLLoader::Parse(c.text, "bad.xml", fault));
    // Only the start of the message is compared, so further detail may follow it; the whole
    // message is printed on failure.
    EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << fault;
  }
}

TEST_F(PopulationFile, TheScenesOwnFileIsReadFirstAndABadOrMissingOneLeavesTheSceneAsItIs) {
  CitizenFactory::quantity_Production = 25;  // as the scene's manager copied it in
  const auto resources = dataDir / "Resources" / "Mirelund";
  // The smallest file that still shows its origin: each one written below carries a different
  // quantity, so the factory's value tells which was read.
  auto file = [](int quantity) {
    return engine::Str("<populationDB><Population><ActorData Quantos:=\"", quantity, "\"/></Population></populationDB>");
  };
  XMLLoader loader;
  loader.LoadItems("Harbour");
  EXPECT_EQ(CitizenFactory::quantity_Production, 25);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no population file for the scene Harbour"));

  ASSERT_TRUE(engine::Files::WriteAllText(resources / "population.xml", file(7)));
  loader.LoadItems("Harbour");
  EXPECT_EQ(CitizenFactory::quantity_Production, 7) << "every scene's file";
  ASSERT_TRUE(engine::Files::WriteAllText(resources / "Harbour" / "population.xml", file(9)));
  // The same loader and scene name as before now give 9 instead of 7, so the lookup has to be made
  // anew on each call.
  loader.LoadItems("Harbour");
  EXPECT_EQ(CitizenFactory::quantity_Production, 9) << "the scene's own file first";

  // The shared file with quantity 7 is still in place. That the quantity stays 25 therefore also
  // shows that a broken scene file is not replaced by the shared one.
  ASSERT_TRUE(engine::Files::WriteAllText(resources / "Harbour" / "population.xml", "<populationDB>\n<Population>"));
  // Set back from the 9 of the last load, so that an untouched factory can be told from a stale
  // one.
  CitizenFactory::quantity_Production = 25;
  loader.LoadItems("Harbour");
  EXPECT_EQ(CitizenFactory::quantity_Production, 25);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Harbour/population.xml:2: not well-formed XML"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "the scene's own population stays"));
}

TEST_F(PopulationFile, TheWriterPutsItsFileWhereTheReaderLooksFirst) {
  Factory();
  ASSERT_TRUE(Written().writeFile());
  EXPECT_EQ(XMLSaver::DefaultPlace(), dataDir / "Resources" / "Mirelund" / "population.xml");
  // Ties the writer's path to the reader's resource name: changing either alone breaks this. It is
  // the file shared by all scenes, one folder above a scene's own.
  EXPECT_EQ(engine::Resources::Locate(XMLLoader::kResource), XMLSaver::DefaultPlace());
}

}  // namespace
