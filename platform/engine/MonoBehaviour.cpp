/*
 * Gives a behaviour its timed calls and coroutines by passing them to the shared Scheduler with
 * itself as owner. Delays become absolute due times on the game clock before they are handed over.
 * In the stop, cancel and query calls a null name pointer covers everything the behaviour owns,
 * and a given name narrows the call to that name. The destructor withdraws whatever is still
 * registered.
 */
#include "platform/engine/MonoBehaviour.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Time.h"

namespace engine {

MonoBehaviour::~MonoBehaviour() {
  // Behaviours with nothing scheduled skip the scheduler altogether.
  if (invokeSlots_.empty() && routineSlots_.empty()) return;
  Scheduler::Instance().StopAll(this, nullptr);
  Scheduler::Instance().CancelInvokes(this, nullptr);
}

void MonoBehaviour::Invoke(std::string name, float delay, std::function<void()> fn) {
  // A delay of 2 asked for at time 10 is due at 12; the rate of 0 marks a single call, a value
  // InvokeRepeating refuses.
  Scheduler::Instance().AddInvoke(this, std::move(name), Time::timeAsDouble() + delay, 0, std::move(fn));
}

void MonoBehaviour::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn) {
  // Written as a negation so that NaN is refused along with zero and negative rates.
  if (!(rate > 0)) {
    Debug::LogError("InvokeRepeating \"" + name + "\" on " + gameObject()->name + ": the repeat rate must be above 0");
    return;
  }
  Scheduler::Instance().AddInvoke(this, std::move(name), Time::timeAsDouble() + delay, rate, std::move(fn));
}

void MonoBehaviour::CancelInvoke() { Scheduler::Instance().CancelInvokes(this, nullptr); }
void MonoBehaviour::CancelInvoke(std::string_view name) { Scheduler::Instance().CancelInvokes(this, &name); }
bool MonoBehaviour::IsInvoking() const { return Scheduler::Instance().HasInvoke(this, nullptr); }
bool MonoBehaviour::IsInvoking(std::string_view name) const { return Scheduler::Instance().HasInvoke(this, &name); }

Coroutine MonoBehaviour::StartCoroutine(Routine routine, std::string name) {
  auto h = routine.Release();
  if (!h) return {};
  if (!gameObject() || !gameObject()->activeInHierarchy() || IsDestroying()) {
    Debug::LogError("Coroutine " + (name.empty() ? std::string() : "'" + name + "' ") + "couldn't be started because the game object '" +
                    (gameObject() ? gameObject()->name : std::string("?")) + "' is inactive!");
    // Release has handed the coroutine frame to this function, so a refused start must destroy it
    // here or it would leak.
    h.destroy();
    return {};
  }
  return Scheduler::Instance().Start(this, h, std::move(name));
}

void MonoBehaviour::StopCoroutine(std::string_view name) { Scheduler::Instance().StopAll(this, &name); }
void MonoBehaviour::StopCoroutine(const Coroutine& routine) { Scheduler::Instance().Stop(routine.slot(), routine.generation()); }
void MonoBehaviour::StopAllCoroutines() { Scheduler::Instance().StopAll(this, nullptr); }

}  // namespace engine
