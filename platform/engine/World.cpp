/*
 * Owns the game objects in objects_ and runs the lifecycle hooks of their behaviours. A behaviour
 * is attached asleep, gets Awake and OnEnable, is queued in pendingStarts_ for Start, and only
 * after that is called by the update loops, which test started_ and enableCalled_. Destroy only
 * marks and queues; ProcessDestroys later runs the closing hooks and frees the memory, so a hook
 * can destroy its own object without freeing it under the running call. BeginBuild and EndBuild
 * bracket scene construction and hold back waking until the whole scene exists.
 */
#include "platform/engine/World.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace engine {

World& World::Instance() {
  static World* world = new World();  // never destroyed: Refs in static storage may outlive it
  return *world;
}

// ---- lifecycle calls ----

template <typename F>
void World::Call(Behaviour* b, F&& hook, const char* what) {
  Guarded([&] { hook(b); }, [&] { return std::string(what) + " of " + b->gameObject()->name; });
}

// The enabled_ flag is left to the callers, because Awake runs on a disabled behaviour too and
// only OnEnable depends on it.
bool World::Eligible(const Behaviour* b) const {
  // Templates never wake; what a scene builder makes sleeps until the builder returns.
  const GameObject* go = b->gameObject();
  return go && go->activeInHierarchy() && !go->isTemplate() && !b->destroying_ && !b->dormant_;
}

void World::Enable(Behaviour* b) {
  // Set before the hook, so a behaviour that disables itself inside OnEnable is seen as enabled by
  // SetEnabled and gets its OnDisable.
  b->enableCalled_ = true;
  Call(b, [](Behaviour* x) { x->OnEnable(); }, "OnEnable");
  // Start runs once per behaviour, and startQueued_ keeps one that is switched off and on before
  // its Start from entering the queue twice.
  if (!b->started_ && !b->startQueued_) {
    b->startQueued_ = true;
    pendingStarts_.push_back(b);
  }
}

void World::Disable(Behaviour* b) {
  b->enableCalled_ = false;
  Call(b, [](Behaviour* x) { x->OnDisable(); }, "OnDisable");
}

// Works in two passes, so the Awake calls of the group are over before its first OnEnable, which
// may then use what neighbours set up in Awake. The conditions are tested again for each
// behaviour, because an earlier hook may have deactivated, destroyed or already woken it.
void World::Wake(std::vector<Behaviour*>& list) {
  std::sort(list.begin(), list.end(), [](Behaviour* a, Behaviour* b) { return a->creationOrder() < b->creationOrder(); });
  for (Behaviour* b : list) {
    if (b->awoken_ || !Eligible(b)) continue;
    b->awoken_ = true;
    Call(b, [](Behaviour* x) { x->Awake(); }, "Awake");
  }
  for (Behaviour* b : list)
    if (b->awoken_ && b->enabled_ && !b->enableCalled_ && Eligible(b)) Enable(b);
}

// ---- objects and components ----

GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  go->order_ = nextOrder_++;
  go->scene_ = templateDepth_ > 0 ? GameObject::kTemplateScene : activeScene_;
  // The object's index in objects_, which lets DestroyNow free it without a search; CompactObjects
  // renumbers it.
  go->slot_ = objects_.size();
  objects_.push_back(std::move(owned));
  auto t = std::make_unique<Transform>();
  Transform* tr = t.get();
  // Set before Attach, because AttachAsleep copies go->transform_ into the component it attaches,
  // the transform itself included.
  go->transform_ = tr;
  Attach(go, std::move(t), TypeOf<Transform>());
  if (parent && MayParent(go, parent, "Create")) tr->SetParent(parent, false);
  return go;
}

// DestroyNow has already collected the tree of a dying parent; a child added now would be missed
// and left pointing at a freed parent.
bool World::MayParent(const GameObject* child, const Transform* parent, const char* call) const {
  const GameObject* p = parent->gameObject();
  if (!p->dying_) return true;
  Debug::LogError(std::string(call) + ": " + child->name + " cannot go under " + p->name +
                  ", which is being destroyed; it stays outside that tree");
  return false;
}

void World::Attach(GameObject* go, std::unique_ptr<Component> c, const ComponentType* type) {
  if (go->dying_) {
    // Freed with its object, which is past its hooks' collection: it is never woken or visited.
    c->destroying_ = true;
    Debug::LogError("AddComponent on " + go->name + ", which is being destroyed: the component goes with it, never woken");
  }
  Behaviour* b = AttachAsleep(go, std::move(c), type);
  if (!b || go->isTemplate() || go->dying_) return;
  if (building_) {
    b->dormant_ = true;
    builtBehaviours_.push_back(b);
    return;
  }
  if (!go->activeInHierarchy()) return;  // woken when the object is first activated
  b->awoken_ = true;
  Call(b, [](Behaviour* x) { x->Awake(); }, "Awake");
  if (b->enabled_ && !b->enableCalled_ && Eligible(b)) Enable(b);
}

Behaviour* World::AttachAsleep(GameObject* go, std::unique_ptr<Component> c, const ComponentType* type) {
  Component* raw = c.get();
  raw->gameObject_ = go;
  raw->transform_ = go->transform_;
  raw->type_ = type;
  raw->order_ = nextOrder_++;
  go->components_.push_back(std::move(c));
  auto* b = dynamic_cast<Behaviour*>(raw);
  if (!b) return nullptr;
  // Behaviours are listed even while inactive or not yet started; the run loops skip them, so
  // switching one on or off never edits these lists. DestroyNow takes them out.
  if (type->hooks & kHookUpdate) updaters_.push_back(b);
  if (type->hooks & kHookFixedUpdate) fixedUpdaters_.push_back(b);
  if (type->hooks & kHookLateUpdate) lateUpdaters_.push_back(b);
  if (type->hooks & kHookAnimatorMove) animatorMovers_.push_back(b);
  return b;
}

// For a with children b and c, where b has a child d, parents first gives a, b, d, c and children
// first gives d, b, c, a.
void World::CollectTree(GameObject* go, std::vector<GameObject*>& out, bool childrenFirst) const {
  if (!childrenFirst) out.push_back(go);
  for (Transform* child : go->transform()->children()) CollectTree(child->gameObject(), out, childrenFirst);
  if (childrenFirst) out.push_back(go);
}

void World::SetActive(GameObject* go, bool value) {
  if (go->activeSelf_ == value) return;
  go->activeSelf_ = value;
  RefreshActive(go);
}

void World::RefreshActive(GameObject* go) {
  Transform* parent = go->transform()->parent();
  const bool nowActive = go->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  // If the result for go is unchanged, nothing below it can change either, since descendants
  // depend on go only through this flag.
  if (nowActive == go->activeInHierarchy_) return;

  // Flags first (a hook sees the new state everywhere), then the hooks.
  std::vector<GameObject*> changed;
  std::vector<GameObject*> tree;
  CollectTree(go, tree, false);
  for (GameObject* node : tree) {
    Transform* p = node->transform()->parent();
    // The walk is parents first, so p already holds its new flag. When go turns active, a child
    // with activeSelf_ false stays inactive along with everything under it, and none of them enter
    // changed.
    const bool active = node->activeSelf_ && (node == go ? nowActive : p->gameObject()->activeInHierarchy_);
    if (active != node->activeInHierarchy_) {
      node->activeInHierarchy_ = active;
      changed.push_back(node);
    }
  }
  std::vector<Behaviour*> behaviours;
  for (GameObject* node : changed)
    for (const auto& c : node->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.push_back(b);

  if (nowActive) {
    Wake(behaviours);
    return;
  }
  for (Behaviour* b : behaviours) {
    if (b->enableCalled_) Disable(b);
    // Deactivating an object stops the coroutines even of its disabled behaviours; SetEnabled
    // makes no such call.
    if (auto* mb = dynamic_cast<MonoBehaviour*>(b)) mb->StopAllCoroutines();
  }
}

void World::OnParentChanged(GameObject* go) {
  Transform* parent = go->transform()->parent();
  if (parent) {
    // Under a parent the whole subtree takes the parent's scene, which decides what UnloadScene
    // removes. An object moved to the root keeps the scene it had.
    const int scene = parent->gameObject()->scene_;
    std::vector<GameObject*> tree;
    CollectTree(go, tree, false);
    for (GameObject* node : tree) node->scene_ = scene;
  }
  RefreshActive(go);
}

void World::SetEnabled(Behaviour* b, bool value) {
  if (b->enabled_ == value) return;
  b->enabled_ = value;
  if (value) {
    if (b->awoken_ && !b->enableCalled_ && Eligible(b)) Enable(b);
  } else if (b->enableCalled_) {
    Disable(b);
  }
}

void World::Adopt(GameObject* root) {
  std::vector<GameObject*> tree;
  CollectTree(root, tree, false);
  for (GameObject* node : tree) {
    Transform* p = node->transform()->parent();
    node->activeInHierarchy_ = node->activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
  }
}

GameObject* World::Instantiate(const GameObject* original, const Vector3* position, const Quaternion* rotation,
                               Transform* parent) {
  if (!original) {
    Debug::LogError("Instantiate: the object to copy is null");
    return nullptr;
  }
  if (parent && !MayParent(original, parent, "Instantiate")) parent = nullptr;
  // Pass 1: the object shells with their transforms, and a handle reserved for every component,
  // so that references inside the tree can be pointed at the copies.
  std::vector<GameObject*> sources;
  CollectTree(const_cast<GameObject*>(original), sources, false);
  std::vector<GameObject*> copies;
  copies.reserve(sources.size());
  HandleRemap remap;
  std::vector<std::pair<const Component*, Handle>> pending;
  const int scene = templateDepth_ > 0 ? GameObject::kTemplateScene
                    : parent         ? parent->gameObject()->scene_
                                     : activeScene_;
  for (size_t i = 0; i < sources.size(); ++i) {
    GameObject* src = sources[i];
    auto owned = std::unique_ptr<GameObject>(new GameObject(i == 0 ? src->name + "(Clone)" : src->name));
    GameObject* go = owned.get();
    go->tag = src->tag;
    go->layer = src->layer;
    go->activeSelf_ = src->activeSelf_;
    go->order_ = nextOrder_++;
    go->scene_ = scene;
    go->slot_ = objects_.size();
  objects_.push_back(std::move(owned));
    auto t = std::make_unique<Transform>(*src->transform());
    go->transform_ = t.get();
    remap.Add(src->handle(), go->handle());
    remap.Add(src->transform()->handle(), t->handle());
    Attach(go, std::move(t), TypeOf<Transform>());
    if (i > 0) {
      // Parent order equals source order because the walk is pre-order.
      Transform* srcParent = src->transform()->parent();
      // With sources a, b, d, c and d under b, the search for d's parent gives 1, and copies[1]
      // already exists.
      size_t pi = std::find(sources.begin(), sources.end(), srcParent->gameObject()) - sources.begin();
      Transform* p = copies[pi]->transform();
      go->transform_->parent_ = p;
      p->children_.push_back(go->transform_);
    }
    for (const auto& c : src->components_) {
      if (c.get() == src->transform()) continue;
      // The handle exists before its component does, so a reference from an earlier component to a
      // later one can be remapped as well.
      Handle reserved = HandleTable::Acquire(nullptr);
      remap.Add(c->handle(), reserved);
      pending.emplace_back(c.get(), reserved);
    }
    copies.push_back(go);
  }
  remap.Seal();

  // Pass 2: copy the components with the remap in force, in their original order.
  const bool wasBuilding = building_;
  std::vector<Behaviour*> fresh;
  {
    HandleRemap::Scope scope(remap);
    size_t next = 0;
    for (size_t i = 0; i < sources.size(); ++i) {
      for (const auto& c : sources[i]->components_) {
        if (c.get() == sources[i]->transform()) continue;
        // These loops visit components in the same order and with the same skip as pass 1, which
        // keeps next in step with pending; the two passes must change together.
        auto [orig, reserved] = pending[next++];
        std::unique_ptr<Component> copy = orig->componentType()->clone(*orig);
        // The clone comes with a handle of its own, which is given up for the reserved one that
        // remapped references point to.
        HandleTable::Release(copy->handle_);
        copy->handle_ = reserved;
        HandleTable::Bind(reserved, copy.get());
        // Attach without waking; the whole copy is woken together below.
        Behaviour* b = AttachAsleep(copies[i], std::move(copy), orig->componentType());
        if (!b) continue;
        if (wasBuilding && scene != GameObject::kTemplateScene) {
          b->dormant_ = true;
          builtBehaviours_.push_back(b);
        }
        fresh.push_back(b);
      }
    }
  }

  GameObject* root = copies[0];
  Transform* rt = root->transform();
  // Linked by hand rather than through SetParent, so no activation hook runs on the unfinished
  // copy. It comes before SetPosition and SetRotation because they convert world values through
  // the parent.
  if (parent) {
    rt->parent_ = parent;
    parent->children_.push_back(rt);
  }
  if (position) rt->SetPosition(*position);
  if (rotation) rt->SetRotation(*rotation);
  Adopt(root);
  // During a build the waking is left to EndBuild. Wake passes over behaviours on inactive
  // objects, which SetActive wakes later.
  if (!wasBuilding && !root->isTemplate()) Wake(fresh);
  return root;
}

void World::Destroy(Object* obj, float delay) {
  if (!obj || obj->destroying_) return;
  if (delay > 0) {
    // Keeps the handle, not the pointer, so a target that is gone by then simply fails to resolve.
    // At time 10 a delay of 2.5 falls due at 12.5 in game time, so a time scale of 0 holds it
    // back.
    timedDestroys_.push_back({Time::timeAsDouble() + delay, obj->handle()});
    return;
  }
  if (auto* t = dynamic_cast<Transform*>(obj)) {
    Debug::LogError("Destroying the transform of " + t->gameObject()->name + " is not allowed; destroy the object instead");
    return;
  }
  // A component of an object whose destroy hooks run goes with it; queued on its own, it would
  // be reached again after its object was freed.
  if (auto* c = dynamic_cast<Component*>(obj); c && c->gameObject()->dying_) return;
  // Marked at once, so a second Destroy is ignored and a marked behaviour is no longer Eligible,
  // though the memory stays until the queue is drained.
  obj->destroying_ = true;
  destroyQueue_.push_back(obj);
}

void World::DontDestroyOnLoad(Object* obj) {
  GameObject* go = dynamic_cast<GameObject*>(obj);
  if (!go)
    if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
  if (!go || go->isTemplate()) return;
  Transform* root = go->transform()->root();
  if (root != go->transform())
    Debug::LogWarning("DontDestroyOnLoad on " + go->name + ", which is not a root object: its root " +
                      root->gameObject()->name + " is kept instead");
  std::vector<GameObject*> tree;
  CollectTree(root->gameObject(), tree, false);
  for (GameObject* node : tree) node->scene_ = GameObject::kDontDestroyScene;
}

void World::ProcessDestroys(double now) {
  if (!timedDestroys_.empty()) {
    std::erase_if(timedDestroys_, [&](const TimedDestroy& d) {
      if (d.at > now) return false;
      // With delay 0, Destroy only appends to destroyQueue_, so timedDestroys_ does not change
      // while erase_if walks it.
      if (Object* o = HandleTable::Resolve(d.target)) Destroy(o, 0);
      return true;
    });
  }
  DrainDestroyQueue();
  if (compactObjects_) CompactObjects();
}

void World::DestroyNow(std::vector<Object*>& batch) {
  // Expand the batch into the objects and components that go, children first. The dying flag marks
  // an object as collected, so one queued twice (or with an ancestor) goes once, in linear time.
  std::vector<GameObject*> objects;
  std::vector<Component*> components;
  std::vector<GameObject*> tree;
  for (Object* o : batch) {
    if (auto* go = dynamic_cast<GameObject*>(o)) {
      if (go->dying_) continue;  // collected with its whole tree already
      tree.clear();
      CollectTree(go, tree, true);
      for (GameObject* node : tree) {
        if (node->dying_) continue;
        node->dying_ = true;
        node->destroying_ = true;
        objects.push_back(node);
      }
    } else if (auto* c = dynamic_cast<Component*>(o)) {
      components.push_back(c);
    }
  }
  std::erase_if(components, [](Component* c) { return c->gameObject()->dying_; });

  std::vector<Component*> going;
  for (GameObject* go : objects)
    for (const auto& c : go->components_) going.push_back(c.get());
  going.insert(going.end(), components.begin(), components.end());

  // Hooks: OnDisable then OnDestroy per object, children first; every object is still whole here.
  for (Component* c : going) {
    // Set before the hooks, so a behaviour cannot be enabled again from inside its own OnDisable.
    c->destroying_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
      if (b->enableCalled_) Disable(b);
      if (b->awoken_) Call(b, [](Behaviour* x) { x->OnDestroy(); }, "OnDestroy");
    }
  }

  // Unhook from the scheduler and the frame lists before any memory goes.
  for (Component* c : going)
    if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) {
      Scheduler::Instance().StopAll(mb, nullptr);
      Scheduler::Instance().CancelInvokes(mb, nullptr);
    }
  // Sweeping by flag rather than by the going list also catches components that Attach put on a
  // dying object during the hooks.
  auto gone = [](Behaviour* b) { return b->destroying_; };
  for (auto* list : {&updaters_, &fixedUpdaters_, &lateUpdaters_, &animatorMovers_, &pendingStarts_, &builtBehaviours_})
    std::erase_if(*list, gone);

  for (Component* c : components) {
    GameObject* go = c->gameObject();
    HandleTable::Release(c->handle_);
    std::erase_if(go->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
  }
  // Unlink the trees from the live parents they hang under: one pass over each such parent.
  std::vector<Transform*> parents;
  for (GameObject* go : objects) {
    Transform* p = go->transform()->parent_;
    if (p && !p->gameObject()->dying_) parents.push_back(p);
  }
  std::sort(parents.begin(), parents.end());
  parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
  for (Transform* p : parents) std::erase_if(p->children_, [](Transform* t) { return t->gameObject()->dying_; });
  // Leaves an empty slot, so the slot_ of the other objects stays right; loops over objects_ test
  // for null until CompactObjects closes the gaps.
  for (GameObject* go : objects) objects_[go->slot_].reset();
  if (!objects.empty()) compactObjects_ = true;
}

void World::DrainDestroyQueue() {
  while (!destroyQueue_.empty()) {
    std::vector<Object*> batch;
    // Swapped out first, because hooks may call Destroy and append to the queue; the loop then
    // takes those as a new batch.
    batch.swap(destroyQueue_);
    DestroyNow(batch);
  }
}

void World::DestroyRoots(bool everything) {
  for (const auto& g : objects_)
    if (g && (everything || g->scene_ >= 0) && !g->transform()->parent() && !g->destroying_) {
      g->destroying_ = true;
      destroyQueue_.push_back(g.get());
    }
  timedDestroys_.clear();
  DrainDestroyQueue();
  CompactObjects();
}

void World::CompactObjects() {
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& g) { return !g; });
  // The erase keeps the order and only shifts indices: with slots 0, 1 and 2 and slot 1 emptied,
  // the object at 2 moves to 1.
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
  compactObjects_ = false;
}

void World::UnloadScene() { DestroyRoots(false); }

void World::BeginBuild(int sceneHandle) {
  activeScene_ = sceneHandle;
  building_ = true;
  builtBehaviours_.clear();
}

void World::EndBuild() {
  // Cleared before waking, so what an Awake creates wakes at once instead of being held for a
  // build that is over.
  building_ = false;
  std::vector<Behaviour*> built;
  built.swap(builtBehaviours_);
  // The whole list is released before the first Awake, so an Awake that enables another built
  // behaviour finds it Eligible.
  for (Behaviour* b : built) b->dormant_ = false;
  Wake(built);
}

// ---- per-frame steps ----

void World::RunPendingStarts() {
  startScratch_.clear();
  // The swap leaves pendingStarts_ free for behaviours that a Start hook enables; those get their
  // own Start on the next call.
  startScratch_.swap(pendingStarts_);
  for (size_t i = 0; i < startScratch_.size(); ++i) {
    Behaviour* b = startScratch_[i];
    b->startQueued_ = false;
    if (b->started_ || !b->enableCalled_) continue;  // queued again when next enabled
    b->started_ = true;
    Call(b, [](Behaviour* x) { x->Start(); }, "Start");
  }
  startScratch_.clear();
}

void World::RunFixedUpdate() {
  // Indexed, because a hook may attach behaviours and grow the vector, which would invalidate
  // iterators. A newcomer reached in the same pass is skipped, as it has not started.
  for (size_t i = 0; i < fixedUpdaters_.size(); ++i) {
    Behaviour* b = fixedUpdaters_[i];
    if (b->started_ && b->enableCalled_) Call(b, [](Behaviour* x) { x->FixedUpdate(); }, "FixedUpdate");
  }
}

void World::RunUpdate() {
  for (size_t i = 0; i < updaters_.size(); ++i) {
    Behaviour* b = updaters_[i];
    if (b->started_ && b->enableCalled_) Call(b, [](Behaviour* x) { x->Update(); }, "Update");
  }
}

void World::RunLateUpdate() {
  for (size_t i = 0; i < lateUpdaters_.size(); ++i) {
    Behaviour* b = lateUpdaters_[i];
    if (b->started_ && b->enableCalled_) Call(b, [](Behaviour* x) { x->LateUpdate(); }, "LateUpdate");
  }
}

// ---- queries ----

GameObject* World::Find(std::string_view name) const {
  size_t slash = name.find('/');
  if (slash == std::string_view::npos) {
    for (const auto& g : objects_)
      if (g && !g->isTemplate() && g->activeInHierarchy() && g->name == name) return g.get();
    return nullptr;
  }
  if (slash == 0) {  // "/a/b": the path starts at a root, the same as "a/b"
    name.remove_prefix(1);
    slash = name.find('/');
    if (slash == std::string_view::npos) {
      for (const auto& g : objects_)
        if (g && !g->isTemplate() && !g->transform()->parent() && g->activeInHierarchy() && g->name == name) return g.get();
      return nullptr;
    }
  }
  std::string_view rootName = name.substr(0, slash);
  std::string_view rest = name.substr(slash + 1);
  for (const auto& g : objects_) {
    // The root's own active flag needs no test, since activeInHierarchy on the target covers it.
    // After a miss the search goes on to the next root of the same name.
    if (!g || g->isTemplate() || g->transform()->parent() || g->name != rootName) continue;
    Transform* t = g->transform()->Find(rest);
    if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
  }
  return nullptr;
}

size_t World::ObjectCount() const {
  size_t n = 0;
  for (const auto& g : objects_)
    if (g) ++n;
  return n;
}

void World::Clear() {
  DestroyRoots(true);
  objects_.clear();
  building_ = false;
  templateDepth_ = 0;
  activeScene_ = 0;
}

}  // namespace engine
