#pragma once
// What a worker's profession asks of it: to stay at its base, or to walk between base and delivery.

namespace crowd {

/// Worker professions.
class Profession {
 public:
  /// One_State: produce at the base; Two_States: produce, then deliver and trade elsewhere.
  enum class ProfessionType { One_State = 0, Two_States = 1 };
};

}  // namespace crowd
