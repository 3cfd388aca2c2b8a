#include "crowd/minds/MemoryOfRelationships.h"

#include "crowd/population/CitizenFactory.h"
#include "crowd/population/GajoCitizen.h"

#include <algorithm>

namespace crowd {

namespace {
bool LivingWithGenome(const GajoCitizen* g, int id) {
  return g && g->id == id && g->iEstado == GajoState::VIVO && g->blueprint;
}

// The genome array of the living citizen whose id is id (the last one listed), or a fresh
// zero-filled one. Identifiers are unique and a citizen's is its place in the list, where it is
// looked for first.
std::shared_ptr<DNA::Genes> GenomeOf(int id) {
  const auto& citizens = CitizenFactory::listaGajos;
  if (id >= 0 && static_cast<size_t>(id) < citizens.size())
    if (const GajoCitizen* g = citizens[static_cast<size_t>(id)].get(); LivingWithGenome(g, id)) return g->blueprint->dna;
  std::shared_ptr<DNA::Genes> genes;
  for (const engine::Ref<GajoCitizen>& ref : citizens) {
    if (const GajoCitizen* g = ref.get(); LivingWithGenome(g, id)) genes = g->blueprint->dna;
  }
  return genes ? genes : std::make_shared<DNA::Genes>();
}
}  // namespace

void MemoryOfRelationships::setInteractionPartner(int val, float success, TypeRelationship typeRelationship) {
  if (typeRelationship == TypeRelationship::VOID) return;
  idInteractionPartner = val;
  const bool cooperative = success > 0;
  const bool keepsGenome = cooperative && typeRelationship == TypeRelationship::SOCIAL;

  auto entry = std::find_if(listOfInteractionPartners.begin(), listOfInteractionPartners.end(),
                            [val](const IndividualRelatioship& r) { return r.id == val; });
  if (entry != listOfInteractionPartners.end()) {
    totalInteracoesComEsteGajo = entry->qtInteractions++;
    if (cooperative) totalCooperativeActionComEsteGajo = entry->qtCooperations++;
    if (keepsGenome) entry->dna = GenomeOf(val);
  } else {
    IndividualRelatioship r;
    r.id = val;
    r.qtInteractions = 1;
    if (cooperative) r.qtCooperations = 1;
    if (keepsGenome) r.dna = GenomeOf(val);
    listOfInteractionPartners.push_back(std::move(r));
  }

  ++totalInteractionsN;
  isCooperativeInteractionC = cooperative;
  if (cooperative) ++totalCooperativeInteractionsW;
  typeOfInteraction = typeRelationship;
}

}  // namespace crowd
