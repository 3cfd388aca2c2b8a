#pragma once
// The live object world: owns every game object and component, wakes, enables, disables and
// destroys them by the engine's lifecycle rules, and runs the per-frame component steps.
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class MonoBehaviour;
class Object;
class Transform;
struct ComponentType;

/// Owner of all engine objects and their lifecycle.
class World {
 public:
  /// The process-wide world.
  static World& Instance();

  /// Makes an object (in the active scene, or as a template inside a template scope).
  GameObject* CreateObject(std::string name, Transform* parent);
  /// Attaches a component and wakes it when its object is active.
  void Attach(GameObject* go, std::unique_ptr<Component> c, const ComponentType* type);
  /// Changes an object's own active flag and cascades down the tree.
  void SetActive(GameObject* go, bool value);
  /// Updates active state and scene membership after a transform moved to another parent.
  void OnParentChanged(GameObject* go);
  /// False, with an error naming call, child and parent, while parent's destroy hooks run: what
  /// joined a tree that is being freed would be left with a dangling parent.
  bool MayParent(const GameObject* child, const Transform* parent, const char* call) const;
  /// Enables or disables a behaviour.
  void SetEnabled(Behaviour* b, bool value);
  /// Queues obj for destruction at the end of the frame (or after delay seconds of game time).
  void Destroy(Object* obj, float delay);
  /// Keeps obj's tree across scene loads.
  void DontDestroyOnLoad(Object* obj);
  /// Copies a tree (see Object::Instantiate); position, rotation and parent are optional.
  GameObject* Instantiate(const GameObject* original, const Vector3* position, const Quaternion* rotation,
                          Transform* parent);
  /// The component of copy that matches original on source (for Instantiate of a component).
  template <typename T>
  T* MatchingComponent(const GameObject* source, const T* original, GameObject* copy) const;
  /// Calls f on every scene object (active ones unless includeInactive) until f returns false.
  template <typename F>
  void ForEachSceneObject(bool includeInactive, F&& f) const;
  /// The first object matching name (or path), active ones only.
  GameObject* Find(std::string_view name) const;

  /// Start for every behaviour enabled since the last frame.
  void RunPendingStarts();
  /// FixedUpdate for every started, active and enabled behaviour.
  void RunFixedUpdate();
  /// Update for every started, active and enabled behaviour.
  void RunUpdate();
  /// LateUpdate for every started, active and enabled behaviour.
  void RunLateUpdate();
  /// Calls f on every active, enabled behaviour whose type overrides the hooks in mask.
  template <typename F>
  void ForEachWithHook(uint32_t mask, F&& f) const;
  /// Carries out the destroys queued so far and those whose delay is over at game time now.
  void ProcessDestroys(double now);

  /// Destroys every object of the loaded scene (not kept, not templates) at once.
  void UnloadScene();
  /// Starts building scene: objects made from now on belong to it and sleep until EndBuild.
  void BeginBuild(int sceneHandle);
  /// Wakes what was built: Awake for all, then OnEnable, in creation order.
  void EndBuild();
  /// True while a scene builder runs.
  bool building() const { return building_; }
  /// Handle of the scene new objects go to.
  int activeScene() const { return activeScene_; }

  /// Objects made inside a template scope are templates: outside every scene, never woken.
  void BeginTemplates() { ++templateDepth_; }
  /// Ends a template scope.
  void EndTemplates() { --templateDepth_; }

  /// Number of live game objects (templates included).
  size_t ObjectCount() const;
  /// Destroys everything, templates and kept objects included (a fresh engine).
  void Clear();

 private:
  World() = default;
  Behaviour* AttachAsleep(GameObject* go, std::unique_ptr<Component> c, const ComponentType* type);
  void Wake(std::vector<Behaviour*>& list);
  void Enable(Behaviour* b);
  void Disable(Behaviour* b);
  void RefreshActive(GameObject* go);
  void CollectTree(GameObject* go, std::vector<GameObject*>& out, bool childrenFirst) const;
  void DestroyNow(std::vector<Object*>& batch);
  void DrainDestroyQueue();
  void DestroyRoots(bool everything);
  void CompactObjects();
  void Adopt(GameObject* go);
  bool Eligible(const Behaviour* b) const;
  template <typename F>
  void Call(Behaviour* b, F&& hook, const char* what);

  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null where destroyed
  std::vector<Behaviour*> updaters_, fixedUpdaters_, lateUpdaters_, animatorMovers_;
  std::vector<Behaviour*> pendingStarts_, startScratch_;
  std::vector<Behaviour*> builtBehaviours_;
  std::vector<Object*> destroyQueue_;
  struct TimedDestroy {
    double at;
    Handle target;
  };
  std::vector<TimedDestroy> timedDestroys_;
  uint64_t nextOrder_ = 1;
  int activeScene_ = 0;
  int templateDepth_ = 0;
  bool building_ = false;
  bool compactObjects_ = false;
};

}  // namespace engine
