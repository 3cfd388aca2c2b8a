#pragma once
// One partner a citizen remembers: how often they met, how often it went well, and for a
// courtship that went well the partner's genome.
#include "crowd/minds/DNA.h"

#include <memory>

namespace crowd {

/// A remembered partner.
struct IndividualRelatioship {
  /// The partner's citizen id.
  int id = -1;
  /// Interactions with the partner.
  int qtInteractions = 0;
  /// Cooperative ones among them.
  int qtCooperations = 0;
  /// Zero-filled, or the partner's genome array itself once a courtship with it went well.
  std::shared_ptr<DNA::Genes> dna = std::make_shared<DNA::Genes>();
};

}  // namespace crowd
