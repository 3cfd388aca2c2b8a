#pragma once
// A component that writes every lifecycle call it receives into a shared trace.
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"

#include <string>
#include <vector>

namespace sirens::testing {

/// The calls made so far, as "label.Hook".
inline std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

/// Records Awake, OnEnable, Start, Update, FixedUpdate, LateUpdate, OnDisable and OnDestroy.
class Recorder : public engine::MonoBehaviour {
 public:
  std::string label = "?";

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { Trace().push_back(label + "." + hook); }
};

/// Adds a Recorder labelled label to go.
inline Recorder* Record(engine::GameObject* go, std::string label) {
  auto* r = go->AddComponent<Recorder>();
  r->label = std::move(label);
  return r;
}

/// The trace without per-frame calls (Update, FixedUpdate, LateUpdate).
inline std::vector<std::string> LifecycleTrace() {
  std::vector<std::string> out;
  for (const auto& e : Trace())
    if (e.find("Update") == std::string::npos) out.push_back(e);
  return out;
}

}  // namespace sirens::testing
