#pragma once
// The fields of a population file, listed once for the writer and the reader: each record's
// fields with their names in the file, in the file's order. A visitor offers Attribute (an int
// attribute), Int, Float, Text (an optional text element), Position (an element with x, y, z),
// Names (a container of text items), Positions (a container of position items) and Workers (a
// container of worker items). Names are written as declared; in element names the writer escapes
// the colon (Adultos: becomes Adultos_x003A_) and the reader decodes it.
#include "crowd/minds/ActorData.h"
#include "crowd/minds/TrabalhadorData.h"

namespace crowd {

/// The root element's name.
inline constexpr const char* kPopulationRoot = "populationDB";
/// The element holding the entries.
inline constexpr const char* kPopulationList = "Population";
/// An entry's element.
inline constexpr const char* kActorData = "ActorData";

/// Visits the fields of an entry (A is ActorData or const ActorData).
template <typename V, typename A>
void VisitActorData(V& v, A& a) {
  v.Attribute("Quantos:", a.quantidade);
  v.Attribute("AnchorRadius:", a.anchorRadius);
  v.Attribute("AnchorHeight:", a.anchorHeight);
  v.Names("Citizens", "Adultos:", a.adults);
  v.Names("Children", "Criancas:", a.children);
  v.Positions("Position:", "Anchors:", a.anchors);
  v.Workers("Trabalhador:", "Workers:", a.worker);
}

/// Visits the fields of a worker definition (W is TrabalhadorData or const TrabalhadorData).
template <typename V, typename W>
void VisitTrabalhadorData(V& v, W& w) {
  v.Int("tipo", w.tipo);
  v.Int("count", w.count);
  v.Text("nome", w.nome);
  v.Position("posicao", w.posicao);
  v.Float("raioAtracao", w.raioAtracao);
  v.Text("animacao", w.animacao);
  v.Position("delivery", w.delivery);
  v.Float("freedom", w.freedom);
  v.Text("animacao2", w.animacao2);
}

}  // namespace crowd
