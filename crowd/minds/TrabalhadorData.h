#pragma once
// One worker definition as a population file holds it: names and positions in place of the
// scene's objects.
#include "platform/engine/Math.h"

#include <optional>
#include <string>

namespace crowd {

/// A worker definition of a population file.
struct TrabalhadorData {
  /// ProfessionType: 0 One_State, 1 Two_States.
  int tipo = 0;
  /// How many workers.
  int count = 0;
  /// Worker template name; absent when the definition has none.
  std::optional<std::string> nome;
  /// Base position.
  engine::Vector3 posicao{0, 0, 0};
  /// Freedom radius round the base.
  float raioAtracao = 0;
  /// Production clip name; absent when there is none.
  std::optional<std::string> animacao;
  /// Delivery position.
  engine::Vector3 delivery{0, 0, 0};
  /// Freedom radius round the delivery place.
  float freedom = 0;
  /// Transaction clip name; absent when there is none.
  std::optional<std::string> animacao2;

  friend bool operator==(const TrabalhadorData&, const TrabalhadorData&) = default;
};

}  // namespace crowd
