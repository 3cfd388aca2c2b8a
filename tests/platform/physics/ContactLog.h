#pragma once
// A behaviour that writes every trigger and collision callback it receives into a shared log, as
// "<receiver> <Hook> <other object's name>".
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sirens::testing {

/// The callbacks received so far.
inline std::vector<std::string>& Contacts() {
  static std::vector<std::string> log;
  return log;
}

/// How many logged lines are exactly line.
inline int CountOf(const std::string& line) {
  return static_cast<int>(std::count(Contacts().begin(), Contacts().end(), line));
}

/// Logs the physics callbacks of its object; keeps the last collision it was told of.
class ContactLog : public engine::MonoBehaviour {
 public:
  engine::Collision lastCollision;
  engine::Collider* lastOther = nullptr;

  void OnTriggerEnter(engine::Collider* other) override { Note("TriggerEnter", other); }
  void OnTriggerStay(engine::Collider* other) override { Note("TriggerStay", other); }
  void OnTriggerExit(engine::Collider* other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(const engine::Collision& c) override { NoteCollision("CollisionEnter", c); }
  void OnCollisionStay(const engine::Collision& c) override { NoteCollision("CollisionStay", c); }
  void OnCollisionExit(const engine::Collision& c) override { NoteCollision("CollisionExit", c); }

 private:
  void Note(const char* hook, engine::Collider* other) {
    lastOther = other;
    Contacts().push_back(gameObject()->name + " " + hook + " " + other->gameObject()->name);
  }
  void NoteCollision(const char* hook, const engine::Collision& c) {
    lastCollision = c;
    Contacts().push_back(gameObject()->name + " " + hook + " " + c.gameObject->name);
  }
};

}  // namespace sirens::testing
