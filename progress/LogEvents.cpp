#include "progress/LogEvents.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

LogEvents* LogEvents::Instance() {
  static engine::Ref<LogEvents> instance;  // tests false again once the engine is reset
  if (!instance) {
    engine::GameObject* holder = engine::GameObject::Create("LogEvents");
    engine::Object::DontDestroyOnLoad(holder);
    instance = holder->AddComponent<LogEvents>();
  }
  return instance.get();
}
