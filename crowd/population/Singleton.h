#pragma once
// The single-instance base of the crowd's process-wide holders (CitizenFactory, Global): one live
// instance per type, found in the scene or made on demand.
//
// A scene's instance goes with its scene. Only quitting the application marks the type as
// quitting; an instance that goes at a scene unload just leaves the slot empty, so that the next
// scene (a retried level, a second visit) finds or makes its own.
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <mutex>
#include <string>

namespace crowd {

/// Single-instance component base for the type T, which names itself in a static kTypeName.
template <typename T>
class Singleton : public engine::MonoBehaviour {
 public:
  /// The one instance: the stored one, else the scene's, else a new kept object carrying T; null
  /// once the application is quitting.
  static T* Instance();
  /// Whether the application is quitting (no instance is made any more).
  static bool isQuitting() { return applicationIsQuitting; }

  /// A new instance means the application runs.
  void Awake() override { applicationIsQuitting = false; }
  /// The slot is emptied when its instance goes.
  void OnDestroy() override {
    if (_instance.get() == this) _instance.Reset();
  }
  /// The type is quitting: no instance is made any more.
  void OnApplicationQuit() override { applicationIsQuitting = true; }

 protected:
  Singleton() = default;
  Singleton(const Singleton& other) : engine::MonoBehaviour(other) {}

 private:
  static std::string TypeName() { return T::kTypeName; }

  static inline engine::Ref<T> _instance;
  static inline std::mutex _lock;
  static inline bool applicationIsQuitting = false;
};

template <typename T>
T* Singleton<T>::Instance() {
  if (applicationIsQuitting) {
    engine::Debug::LogWarning("[Singleton] Instance '" + TypeName() +
                              "' already destroyed on application quit. Won't create again - returning null.");
    return nullptr;
  }
  std::lock_guard<std::mutex> guard(_lock);
  if (_instance) return _instance.get();
  const auto found = engine::Object::FindObjectsOfType<T>();
  if (found.size() > 1) {
    engine::Debug::LogError(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
        "scene might fix it.");
    _instance = found.front();
    return _instance.get();
  }
  if (found.empty()) {
    engine::GameObject* holder = engine::GameObject::Create("(singleton) " + TypeName());
    _instance = holder->AddComponent<T>();
    engine::Object::DontDestroyOnLoad(holder);
    engine::Debug::Log("[Singleton] An instance of " + TypeName() + " is needed in the scene, so '" + holder->name +
                       "' was created with DontDestroyOnLoad.");
  } else {
    _instance = found.front();
    engine::Debug::Log("[Singleton] Using instance already created: " + _instance->gameObject()->name);
  }
  return _instance.get();
}

}  // namespace crowd
