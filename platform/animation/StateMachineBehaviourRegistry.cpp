/*
 * Keeps one process-wide table from type names to factories, which Register fills and Create looks
 * up to make behaviours.
 */
#include "platform/animation/StateMachineBehaviourRegistry.h"

#include "platform/engine/Debug.h"

#include <map>
#include <set>

namespace engine {

namespace {
// Built on first call, so a registration made during another source file's static initialisation
// finds the map ready.
std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>>& Factories() {
  static std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>> factories;
  return factories;
}
}  // namespace

void StateMachineBehaviourRegistry::Register(std::string typeName, Factory factory) {
  Factories().insert_or_assign(std::move(typeName), std::move(factory));
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Create(std::string_view typeName) {
  auto& factories = Factories();
  if (auto it = factories.find(typeName); it != factories.end()) return it->second();
  // Every animator of a population would repeat this; once per name says it.
  static std::set<std::string, std::less<>> reported;
  // The second member is true just for a name new to the set, so later failures return null
  // silently.
  if (reported.insert(std::string(typeName)).second)
    Debug::LogWarning("No state behaviour type named '" + std::string(typeName) + "' is registered; the states using it run without it");
  return nullptr;
}

bool StateMachineBehaviourRegistry::IsRegistered(std::string_view typeName) { return Factories().contains(typeName); }

}  // namespace engine
