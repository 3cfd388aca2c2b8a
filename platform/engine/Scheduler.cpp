/*
 * Delayed calls and coroutines live in reusable slots, and the queues refer to them by slot number
 * plus generation. Freeing a slot raises its generation, so queue entries left behind by a cancel
 * are skipped when they come up and need not be searched for. A resumed coroutine runs to its next
 * suspension, after which Resume either finishes it or parks it in the queue for its kind of wait.
 * A routine whose child has ended goes through the ready list instead. The slot vectors can grow
 * while user code runs, so references into them must not be held across it.
 */
#include "platform/engine/Scheduler.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace engine {

namespace {
// Tolerance on due times: frame deltas are summed in double, so a call due at 1.0 must not miss
// the frame whose time reads 0.99999999999.
constexpr double kDueEpsilon = 1e-9;

// The standard heap functions keep the greatest element in front, so ordering by lateness puts the
// earliest due there. Equal times fall back to seq: of two calls due at 2.0 with seq 7 and 8, 7
// runs first.
bool Later(const auto& a, const auto& b) { return a.at != b.at ? a.at > b.at : a.seq > b.seq; }

std::string ObjectName(const MonoBehaviour* owner) {
  return owner && owner->gameObject() ? owner->gameObject()->name : std::string("?");
}

std::string Describe(const MonoBehaviour* owner, const std::string& name) {
  return name.empty() ? "a routine of " + ObjectName(owner) : "routine '" + name + "' of " + ObjectName(owner);
}
}  // namespace

Scheduler& Scheduler::Instance() {
  static Scheduler* scheduler = new Scheduler();  // never destroyed: components may outlive statics
  return *scheduler;
}

void Scheduler::PushDue(std::vector<Due>& heap, Due d) {
  heap.push_back(d);
  std::push_heap(heap.begin(), heap.end(), [](const Due& a, const Due& b) { return Later(a, b); });
}

Scheduler::Due Scheduler::PopDue(std::vector<Due>& heap) {
  std::pop_heap(heap.begin(), heap.end(), [](const Due& a, const Due& b) { return Later(a, b); });
  Due d = heap.back();
  heap.pop_back();
  return d;
}

// ---- invokes ----

uint32_t Scheduler::NewInvokeSlot() {
  // A reused slot keeps the generation FreeInvoke left it with, so entries from its previous use
  // stay stale. When none is free, emplace_back may move the vector, so take references to slots
  // only after this call.
  if (!freeInvokes_.empty()) {
    uint32_t s = freeInvokes_.back();
    freeInvokes_.pop_back();
    return s;
  }
  invokes_.emplace_back();
  return static_cast<uint32_t>(invokes_.size() - 1);
}

void Scheduler::FreeInvoke(uint32_t slot) {
  InvokeSlot& s = invokes_[slot];
  // Makes a repeated free harmless; otherwise the slot would enter the free list twice and be
  // handed to two invokes. Clear relies on this when it passes over dead slots.
  if (!s.live) return;
  if (s.owner) std::erase(s.owner->invokeSlots_, slot);
  s.live = false;
  s.owner = nullptr;
  s.fn = nullptr;
  ++s.generation;
  freeInvokes_.push_back(slot);
  --liveInvokes_;
}

void Scheduler::AddInvoke(MonoBehaviour* owner, std::string name, double due, double rate, std::function<void()> fn) {
  uint32_t slot = NewInvokeSlot();
  InvokeSlot& s = invokes_[slot];
  s.owner = owner;
  s.name = std::move(name);
  s.fn = std::move(fn);
  s.first = due;
  s.rate = rate;
  s.fired = 0;
  s.live = true;
  owner->invokeSlots_.push_back(slot);
  ++liveInvokes_;
  PushDue(invokeHeap_, {due, seq_++, slot, s.generation});
}

void Scheduler::CancelInvokes(MonoBehaviour* owner, const std::string_view* name) {
  // A copy, because FreeInvoke erases from the owner's list during the loop.
  auto slots = owner->invokeSlots_;
  for (uint32_t slot : slots)
    if (!name || invokes_[slot].name == *name) FreeInvoke(slot);
}

bool Scheduler::HasInvoke(const MonoBehaviour* owner, const std::string_view* name) const {
  for (uint32_t slot : owner->invokeSlots_)
    if (!name || invokes_[slot].name == *name) return true;
  return false;
}

void Scheduler::RunDueInvokes(double now) {
  // The front is read anew on each pass, so a repeat whose next time has also passed runs again in
  // this call: first 1.0 and rate 0.5 at now 2.0 gives three runs, for 1.0, 1.5 and 2.0.
  while (!invokeHeap_.empty() && invokeHeap_.front().at <= now + kDueEpsilon) {
    Due d = PopDue(invokeHeap_);
    if (invokes_[d.slot].generation != d.generation || !invokes_[d.slot].live) continue;
    // Take the function out while it runs: it may cancel (and so free) its own slot.
    std::function<void()> fn = std::move(invokes_[d.slot].fn);
    const MonoBehaviour* owner = invokes_[d.slot].owner;
    const bool repeating = invokes_[d.slot].rate > 0;
    std::string freedName;  // a one-shot's name (its slot is freed before it runs), for the message should it throw
    if (repeating) {
      InvokeSlot& s = invokes_[d.slot];
      ++s.fired;
      // Counted from the first due time rather than from now, so late frames cause no drift: with
      // first 1.0 and rate 0.5, the next run is due at 2.5 once fired reaches 3. It is queued
      // before fn runs; a cancel inside fn simply makes the entry stale.
      PushDue(invokeHeap_, {s.first + static_cast<double>(s.fired) * s.rate, seq_++, d.slot, d.generation});
    } else {
      freedName = std::move(invokes_[d.slot].name);
      // Freed before the call, so inside fn HasInvoke no longer reports this invoke, and one added
      // under the same name is separate.
      FreeInvoke(d.slot);
    }
    Guarded(fn, [&] {
      const InvokeSlot& s = invokes_[d.slot];
      const std::string& name = repeating && s.generation == d.generation ? s.name : freedName;
      return "invoke '" + name + "' of " + ObjectName(owner);
    });
    // Hand fn back only if the slot still belongs to this invoke; after a cancel it may already
    // hold another invoke's function.
    if (repeating && invokes_[d.slot].generation == d.generation && invokes_[d.slot].live)
      invokes_[d.slot].fn = std::move(fn);
  }
}

// ---- routines ----

uint32_t Scheduler::NewRoutineSlot() {
  if (!freeRoutines_.empty()) {
    uint32_t s = freeRoutines_.back();
    freeRoutines_.pop_back();
    return s;
  }
  routines_.emplace_back();
  return static_cast<uint32_t>(routines_.size() - 1);
}

bool Scheduler::Valid(const Ticket& t) const {
  return t.slot < routines_.size() && routines_[t.slot].live && routines_[t.slot].generation == t.generation;
}

bool Scheduler::IsRunning(uint32_t slot, uint32_t generation) const { return slot != 0 && Valid({slot, generation}); }

bool Coroutine::IsRunning() const { return Scheduler::Instance().IsRunning(slot_, generation_); }

Coroutine Scheduler::Start(MonoBehaviour* owner, std::coroutine_handle<RoutinePromise> h, std::string name) {
  uint32_t slot = NewRoutineSlot();
  RoutineSlot& r = routines_[slot];
  r.handle = h;
  r.owner = owner;
  r.name = std::move(name);
  r.parentSlot = r.parentGeneration = 0;
  r.live = true;
  r.running = false;
  r.stopRequested = false;
  h.promise().slot = slot;
  // Copied now because the routine may end, or routines_ may grow, inside Resume. If it has ended,
  // the returned Coroutine carries the old generation and reads as not running.
  const uint32_t generation = r.generation;
  owner->routineSlots_.push_back(slot);
  ++liveRoutines_;
  Resume(slot);
  DrainReady();
  return Coroutine(slot, generation);
}

void Scheduler::Resume(uint32_t slot) {
  routines_[slot].running = true;
  auto h = routines_[slot].handle;
  h.resume();  // routines_ may grow while it runs: index again afterwards
  routines_[slot].running = false;
  // A stop requested while the routine ran takes effect here, at its first suspension, whatever it
  // was about to wait for.
  if (routines_[slot].stopRequested || h.done())
    Finish(slot);
  else
    Park(slot);
}

void Scheduler::Park(uint32_t slot) {
  RoutineSlot& r = routines_[slot];
  RoutinePromise& p = r.handle.promise();
  const Ticket me{slot, r.generation};
  // Recorded before the switch, since the nested Start below can grow routines_ and leave r
  // dangling. Growth does not affect p, which lives in the coroutine frame, or me, which is a
  // copy.
  r.queuedFrame = Time::frameCount();
  switch (p.wait) {
    case WaitKind::NextFrame: nextFrame_.push_back(me); break;
    case WaitKind::Seconds: PushDue(timeHeap_, {Time::timeAsDouble() + p.seconds, seq_++, slot, me.generation}); break;
    case WaitKind::Realtime: PushDue(realtimeHeap_, {Time::realtimeAsDouble() + p.seconds, seq_++, slot, me.generation}); break;
    case WaitKind::EndOfFrame: endOfFrame_.push_back(me); break;
    case WaitKind::Until:
    case WaitKind::While: polled_.push_back(me); break;
    case WaitKind::Routine: {
      Ticket child{p.childSlot, p.childGeneration};
      if (p.pendingChild) {
        // Taken out of the promise so the child is started once. Start runs it to its first wait,
        // so it may already be over when Valid checks it below.
        auto childHandle = std::exchange(p.pendingChild, {});
        MonoBehaviour* owner = r.owner;
        Coroutine c = Start(owner, childHandle, {});
        child = {c.slot(), c.generation()};
      }
      if (!Valid(child)) {
        ready_.push_back(me);  // the child is already done
      } else if (routines_[child.slot].parentSlot == 0) {
        routines_[child.slot].parentSlot = me.slot;
        routines_[child.slot].parentGeneration = me.generation;
      } else {
        // Someone else already waits for that routine: poll for its end instead.
        p.wait = WaitKind::Until;
        p.predicate = [child] { return !Scheduler::Instance().IsRunning(child.slot, child.generation); };
        polled_.push_back(me);
      }
      break;
    }
  }
}

void Scheduler::Finish(uint32_t slot) {
  RoutineSlot& r = routines_[slot];
  if (std::exception_ptr error = r.handle.promise().error) {
    Guarded([&] { std::rethrow_exception(error); }, [&] { return "Exception in " + Describe(r.owner, r.name); });
  }
  // Read before Destroy, which releases the slot for reuse.
  const uint32_t parentSlot = r.parentSlot, parentGeneration = r.parentGeneration;
  Destroy(slot);
  WakeParent(parentSlot, parentGeneration);
}

void Scheduler::Destroy(uint32_t slot) {
  RoutineSlot& r = routines_[slot];
  auto h = std::exchange(r.handle, {});
  if (r.owner) std::erase(r.owner->routineSlots_, slot);
  r.owner = nullptr;
  r.live = false;
  ++r.generation;
  r.name.clear();
  freeRoutines_.push_back(slot);
  --liveRoutines_;
  // Done last, with the slot already released: destroying the frame runs the destructors of its
  // locals, which may call back into the scheduler and leave r dangling.
  if (h) h.destroy();
}

void Scheduler::WakeParent(uint32_t parentSlot, uint32_t parentGeneration) {
  if (parentSlot != 0 && Valid({parentSlot, parentGeneration})) ready_.push_back({parentSlot, parentGeneration});
}

void Scheduler::DrainReady() {
  static bool draining = false;
  // A nested call leaves its tickets to the loop already running, which keeps long chains from
  // deepening the stack and ready_ from being cleared under that loop.
  if (draining) return;
  draining = true;
  // The size is read again on each pass because Resume can append. If A waits for B and B for C,
  // the end of C queues B, the end of B queues A, and one drain completes the chain.
  for (size_t i = 0; i < ready_.size(); ++i) {
    Ticket t = ready_[i];
    if (Valid(t) && !routines_[t.slot].running) Resume(t.slot);
  }
  ready_.clear();
  draining = false;
}

void Scheduler::Stop(uint32_t slot, uint32_t generation) {
  if (!IsRunning(slot, generation)) return;
  RoutineSlot& r = routines_[slot];
  if (r.running) {
    r.stopRequested = true;  // it stops when control comes back from it
    return;
  }
  const uint32_t parentSlot = r.parentSlot, parentGeneration = r.parentGeneration;
  Destroy(slot);
  // A stopped routine releases its waiter just as a finished one does; the parent sits in no other
  // queue and would otherwise stay suspended.
  WakeParent(parentSlot, parentGeneration);
}

void Scheduler::StopAll(MonoBehaviour* owner, const std::string_view* name) {
  if (owner->routineSlots_.empty()) return;
  std::vector<Ticket> victims;  // Stop edits the owner's list, so take the tickets first
  for (uint32_t slot : owner->routineSlots_)
    if (!name || routines_[slot].name == *name) victims.push_back({slot, routines_[slot].generation});
  for (const Ticket& t : victims) Stop(t.slot, t.generation);
}

void Scheduler::RunDueRoutines(double now, double realNow, uint64_t frame) {
  DrainReady();
  auto runHeap = [&](std::vector<Due>& heap, double clock) {
    std::vector<Due>& deferred = deferred_;
    deferred.clear();
    while (!heap.empty() && heap.front().at <= clock + kDueEpsilon) {
      Due d = PopDue(heap);
      Ticket t{d.slot, d.generation};
      if (!Valid(t)) continue;
      // Set aside rather than pushed straight back, which would pop the same entry forever. A
      // zero-second wait parked in frame 10 is due at once but resumes in frame 11 at the
      // earliest.
      if (routines_[t.slot].queuedFrame >= frame) {
        deferred.push_back(d);  // a wait lasts at least until the next frame
        continue;
      }
      Resume(t.slot);
      DrainReady();
    }
    for (const Due& d : deferred) PushDue(heap, d);
  };
  runHeap(timeHeap_, now);
  runHeap(realtimeHeap_, realNow);

  std::vector<Ticket>& waiting = sweep_;
  waiting.clear();
  // The swap leaves nextFrame_ empty to collect new waits, so a routine that waits again during
  // the sweep does not change the list being walked.
  waiting.swap(nextFrame_);
  for (const Ticket& t : waiting) {
    if (!Valid(t)) continue;
    if (routines_[t.slot].queuedFrame >= frame) {
      nextFrame_.push_back(t);
      continue;
    }
    Resume(t.slot);
    DrainReady();
  }

  waiting.clear();
  waiting.swap(polled_);
  for (const Ticket& t : waiting) {
    if (!Valid(t)) continue;
    RoutinePromise& p = routines_[t.slot].handle.promise();
    bool value = false;
    // A predicate that throws ends its wait, as a true WaitUntil (or a false WaitWhile) would.
    if (!Guarded([&] { value = p.predicate ? p.predicate() : true; },
                 [&] { return "wait condition of " + Describe(routines_[t.slot].owner, routines_[t.slot].name); }))
      value = p.wait == WaitKind::Until;
    const bool over = p.wait == WaitKind::Until ? value : !value;
    // The predicate is evaluated even in the frame where the wait began, but it cannot end the
    // wait until a later one.
    if (!over || routines_[t.slot].queuedFrame >= frame) {
      polled_.push_back(t);
      continue;
    }
    p.predicate = nullptr;
    Resume(t.slot);
    DrainReady();
  }
  waiting.clear();
}

void Scheduler::RunEndOfFrame() {
  std::vector<Ticket>& waiting = sweep_;
  waiting.clear();
  // There is no frame check here: a routine parked earlier in this frame resumes now, while one
  // that waits again during the sweep lands in the emptied list and resumes at the next call.
  waiting.swap(endOfFrame_);
  for (const Ticket& t : waiting) {
    if (!Valid(t)) continue;
    Resume(t.slot);
    DrainReady();
  }
  waiting.clear();
}

// Frees slot by slot rather than emptying the slot vectors, so generations move on and a Coroutine
// kept from before does not match a routine started later in the same slot.
void Scheduler::Clear() {
  for (uint32_t slot = 1; slot < routines_.size(); ++slot)
    if (routines_[slot].live) Destroy(slot);
  for (uint32_t slot = 0; slot < invokes_.size(); ++slot) FreeInvoke(slot);
  invokeHeap_.clear();
  timeHeap_.clear();
  realtimeHeap_.clear();
  nextFrame_.clear();
  polled_.clear();
  endOfFrame_.clear();
  ready_.clear();
}

}  // namespace engine
