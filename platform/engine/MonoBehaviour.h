#pragma once
// The base of game behaviours: lifecycle hooks, named delayed and repeated calls, routines, and
// the messages physics and animation send.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Collider;
struct Collision;

/// A scripted component.
class MonoBehaviour : public Behaviour {
 public:
  ~MonoBehaviour() override;

  /// Calls fn once after delay seconds of game time; name lets it be cancelled.
  void Invoke(std::string name, float delay, std::function<void()> fn);
  /// Calls a member function of this component once after delay seconds.
  template <typename T>
  void Invoke(std::string name, float delay, void (T::*method)()) {
    Invoke(std::move(name), delay, [self = static_cast<T*>(this), method] { (self->*method)(); });
  }
  /// Calls fn after delay seconds and then every rate seconds, on a fixed cadence.
  void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn);
  /// Calls a member function repeatedly.
  template <typename T>
  void InvokeRepeating(std::string name, float delay, float rate, void (T::*method)()) {
    InvokeRepeating(std::move(name), delay, rate, [self = static_cast<T*>(this), method] { (self->*method)(); });
  }
  /// Cancels every pending call of this component.
  void CancelInvoke();
  /// Cancels the pending calls named name.
  void CancelInvoke(std::string_view name);
  /// True while any call of this component is pending.
  bool IsInvoking() const;
  /// True while a call named name is pending.
  bool IsInvoking(std::string_view name) const;

  /// Starts a routine at once (it runs to its first wait); refused on an inactive object.
  Coroutine StartCoroutine(Routine routine, std::string name = {});
  /// Stops the routines started under name.
  void StopCoroutine(std::string_view name);
  /// Stops one routine.
  void StopCoroutine(const Coroutine& routine);
  /// Stops every routine this component started.
  void StopAllCoroutines();

  /// A collider entered one of this object's triggers (or this object's collider entered one).
  virtual void OnTriggerEnter(Collider* other) { (void)other; }
  /// Every fixed step while a collider stays inside a trigger.
  virtual void OnTriggerStay(Collider* other) { (void)other; }
  /// A collider left a trigger.
  virtual void OnTriggerExit(Collider* other) { (void)other; }
  /// A collision began.
  virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
  /// Every fixed step while a collision lasts.
  virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
  /// A collision ended.
  virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
  /// Takes the animator's root motion instead of the transform, when overridden.
  virtual void OnAnimatorMove() {}
  /// The application was paused or resumed.
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  /// The application is quitting.
  virtual void OnApplicationQuit() {}

 protected:
  MonoBehaviour() = default;
  /// Copies configuration; pending calls and routines stay with the original.
  MonoBehaviour(const MonoBehaviour& other) : Behaviour(other) {}

 private:
  friend class Scheduler;
  std::vector<uint32_t> invokeSlots_;
  std::vector<uint32_t> routineSlots_;
};

}  // namespace engine
