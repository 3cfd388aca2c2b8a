/*
 * Plays a controller's state machines, one per layer. A step has two halves: Evaluate advances the
 * layers, notes state enters and exits as hooks and sums the root motion of layer 0; Finish then
 * runs the hooks, applies a controller change or rebind put off meanwhile, and hands on the
 * motion. Evaluate runs no game code and writes only to this animator, which lets AnimationSystem
 * call it on worker threads, with Finish following on the main thread. Play and CrossFade merely
 * leave a request that the layer's next step picks up.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateMachineBehaviourRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Text.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// Builds the byte table of the reflected CRC-32 at compile time, with eight shift steps per entry.
// Entry 128 is shifted down to 1 in seven steps, and the eighth turns it into the polynomial
// 0xEDB88320 itself.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}
constexpr std::array<uint32_t, 256> kCrc = MakeCrcTable();

const char* TypeName(AnimatorControllerParameterType type) {
  switch (type) {
    case AnimatorControllerParameterType::Float: return "float";
    case AnimatorControllerParameterType::Int: return "int";
    case AnimatorControllerParameterType::Bool: return "bool";
    case AnimatorControllerParameterType::Trigger: return "trigger";
  }
  return "?";
}

// Never returns 0 or less, so Advance can divide by it.
float LengthOf(const AnimationClip& m) { return m.length > 0.0f ? m.length : 1.0f; }

// Gives parameters() something to return a reference to when there is no controller.
const std::vector<AnimatorControllerParameter>& NoParameters() {
  static const std::vector<AnimatorControllerParameter> none;
  return none;
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
  uint32_t c = 0xFFFFFFFFu;  // CRC-32
  // The unsigned char matters: a signed one would turn bytes above 127 into negative values before
  // the xor. The empty name hashes to 0, and a hash may be negative as an int.
  for (unsigned char ch : name) c = kCrc[(c ^ ch) & 0xFFu] ^ (c >> 8);
  return static_cast<int>(c ^ 0xFFFFFFFFu);
}

Animator::Animator() = default;

Animator::Animator(const Animator& other)
    : Behaviour(other), speed(other.speed), applyRootMotion(other.applyRootMotion), cullingMode(other.cullingMode),
      updateMode(other.updateMode) {
  // Shares the controller but starts it afresh: parameter values and play positions of the other
  // animator are not copied.
  Bind(other.controller_);
}

Animator::~Animator() {
  // A non-negative slot_ means the system still lists this animator and would be left with a
  // dangling pointer.
  if (slot_ >= 0)
    if (auto* system = Engine::Instance().GetSystem<AnimationSystem>()) system->Remove(this);
}

void Animator::OnEnable() { Engine::Instance().EnsureSystem<AnimationSystem>()->Add(this); }

void Animator::OnDisable() {
  if (auto* system = Engine::Instance().GetSystem<AnimationSystem>()) system->Remove(this);
}

// ---- controller ----

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller) {
  if (updating_) {  // between an evaluation and its hooks: the hooks noted must find their states
    pendingController_ = std::move(controller);
    // A flag of its own, because null is also a controller one can ask for. Of several calls
    // before Finish, the last one counts.
    controllerPending_ = true;
    return;
  }
  Bind(std::move(controller));
}

// Lays the states of all layers end to end in motions_, overrides_ and behaviours_, which share
// one index. Layers of 3 and 2 states get the offsets 0 and 3, so state 1 of layer 1 is at index
// 4. Playback then restarts through ResetState.
void Animator::Bind(std::shared_ptr<const RuntimeAnimatorController> controller) {
  // Binding resets the state anyway, so a rebind still waiting has nothing left to do.
  rebindPending_ = false;
  controller_ = std::move(controller);
  // A controller without layers counts as none; a null def_ is what the other methods test for.
  def_ = controller_ && !controller_->controller().layers.empty() ? &controller_->controller() : nullptr;
  stateOffset_.clear();
  motions_.clear();
  overrides_.clear();
  behaviours_.clear();
  if (def_)
    for (const AnimatorControllerLayer& layer : def_->layers) {
      stateOffset_.push_back(static_cast<int>(motions_.size()));
      for (const AnimatorState& s : layer.states) {
        auto replaced = s.slot.empty() ? nullptr : controller_->OverrideFor(s.slot);
        // A raw pointer: overrides_ keeps a replacement clip alive and controller_ keeps the
        // state's own clip alive, so all three must change together.
        motions_.push_back(replaced ? replaced.get() : &s.motion);
        overrides_.push_back(std::move(replaced));
        // Added even for a state without behaviours, to keep the index in step with motions_.
        auto& attached = behaviours_.emplace_back();
        for (const std::string& type : s.behaviours)
          if (auto b = StateMachineBehaviourRegistry::Create(type)) attached.push_back(std::move(b));
      }
    }
  ResetState();
}

// Rebuilds the values and layers from the definition, in its order, so parameter and layer indices
// fit both. Requests not yet applied are lost with the old layers; the controller and the
// behaviour objects stay.
void Animator::ResetState() {
  values_.clear();
  layers_.clear();
  deltaPosition_ = Vec3::zero;
  deltaRotation_ = Quat::Identity();
  if (!def_) return;
  for (const AnimatorControllerParameter& p : def_->parameters) {
    Value v;
    v.f = p.defaultFloat;
    v.i = p.defaultInt;
    // A trigger starts unset even when the definition gives it a true default.
    v.b = p.type == AnimatorControllerParameterType::Bool && p.defaultBool;
    values_.push_back(v);
  }
  for (const AnimatorControllerLayer& layer : def_->layers) {
    Layer l;
    l.current = layer.defaultState;
    layers_.push_back(l);
  }
}

void Animator::Rebind() {
  // Put off until Finish, so that the hooks still to run see the parameters and layers they were
  // noted with.
  if (updating_) {
    rebindPending_ = true;
    return;
  }
  ResetState();
}

// ---- parameters ----

int Animator::Find(int hash, std::string_view name, AnimatorControllerParameterType type) const {
  if (!def_) return -1;  // nothing plays; the missing controller was reported where it was loaded
  return Checked(def_->ParameterIndex(hash), hash, name, type);
}

// Expects def_ to be set; i may be negative for an unknown parameter. Gives i back when the type
// fits, otherwise warns and gives -1, which makes Set do nothing and Get return a default Value.
int Animator::Checked(int i, int hash, std::string_view name, AnimatorControllerParameterType type) const {
  if (i >= 0 && def_->parameters[i].type == type) return i;
  const std::string label = Str("Animator of '", gameObject() ? gameObject()->name : std::string("?"), "': parameter ",
                                name.empty() ? Str("with hash ", hash) : Str("'", name, "'"));
  if (i < 0)
    Debug::LogWarning(label + " does not exist");
  else
    Debug::LogWarning(Str(label, " is ", TypeName(def_->parameters[i].type), ", not ", TypeName(type)));
  return -1;
}

void Animator::Set(int hash, std::string_view name, AnimatorControllerParameterType type, Value value) {
  if (int i = Find(hash, name, type); i >= 0) values_[i] = value;
}

Animator::Value Animator::Get(int hash, std::string_view name, AnimatorControllerParameterType type) const {
  if (!def_) return Value{};
  int i = def_->ParameterIndex(hash);
  // GetBool also reads triggers.
  if (type == AnimatorControllerParameterType::Bool && i >= 0 &&
      def_->parameters[i].type == AnimatorControllerParameterType::Trigger)
    return values_[i];
  i = Checked(i, hash, name, type);
  return i >= 0 ? values_[i] : Value{};
}

using PT = AnimatorControllerParameterType;

// Setters replace the whole Value, with the members of the other types at zero. The overloads by
// name pass it along for warnings; those by hash pass an empty one, so a warning shows the hash
// instead.
void Animator::SetFloat(std::string_view name, float v) { Set(StringToHash(name), name, PT::Float, {v, 0, false}); }
void Animator::SetFloat(int hash, float v) { Set(hash, {}, PT::Float, {v, 0, false}); }
float Animator::GetFloat(std::string_view name) const { return Get(StringToHash(name), name, PT::Float).f; }
float Animator::GetFloat(int hash) const { return Get(hash, {}, PT::Float).f; }
void Animator::SetInteger(std::string_view name, int v) { Set(StringToHash(name), name, PT::Int, {0, v, false}); }
void Animator::SetInteger(int hash, int v) { Set(hash, {}, PT::Int, {0, v, false}); }
int Animator::GetInteger(std::string_view name) const { return Get(StringToHash(name), name, PT::Int).i; }
int Animator::GetInteger(int hash) const { return Get(hash, {}, PT::Int).i; }
void Animator::SetBool(std::string_view name, bool v) { Set(StringToHash(name), name, PT::Bool, {0, 0, v}); }
void Animator::SetBool(int hash, bool v) { Set(hash, {}, PT::Bool, {0, 0, v}); }
bool Animator::GetBool(std::string_view name) const { return Get(StringToHash(name), name, PT::Bool).b; }
bool Animator::GetBool(int hash) const { return Get(hash, {}, PT::Bool).b; }
// The trigger stays set until a transition that tests it starts, ResetTrigger is called or the
// state is reset.
void Animator::SetTrigger(std::string_view name) { Set(StringToHash(name), name, PT::Trigger, {0, 0, true}); }
void Animator::SetTrigger(int hash) { Set(hash, {}, PT::Trigger, {0, 0, true}); }
void Animator::ResetTrigger(std::string_view name) { Set(StringToHash(name), name, PT::Trigger, {}); }
void Animator::ResetTrigger(int hash) { Set(hash, {}, PT::Trigger, {}); }

bool Animator::HasParameter(std::string_view name) const {
  if (!def_) return false;
  const int i = def_->ParameterIndex(StringToHash(name));
  // The name is compared as well, since two names can share a hash. Unlike the getters, this gives
  // no warning.
  return i >= 0 && def_->parameters[i].name == name;
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
  return def_ ? def_->parameters : NoParameters();
}

// ---- states ----

void Animator::Ask(RequestKind kind, int stateHash, std::string_view name, int layer, float time, float duration) {
  if (!def_) return;
  // A negative layer searches from layer 0 up and the first one with the state wins. A layer past
  // the end never enters the loop and gets the warning below.
  const int first = layer < 0 ? 0 : layer, last = layer < 0 ? layerCount() - 1 : layer;
  for (int l = first; l <= last && l < layerCount(); ++l)
    if (int s = def_->StateIndex(l, stateHash); s >= 0) {
      // Replaces a request not yet applied, so only the last Play or CrossFade found for a layer
      // before its step takes effect.
      layers_[l].request = Request{kind, s, time, duration};
      return;
    }
  Debug::LogWarning(Str("Animator of '", gameObject() ? gameObject()->name : std::string("?"), "': no state ",
                        name.empty() ? Str("with hash ", stateHash) : Str("'", name, "'"),
                        layer < 0 ? std::string() : Str(" in layer ", layer)));
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  Ask(RequestKind::Play, StringToHash(state), state, layer, normalizedTime, 0.0f);
}
void Animator::Play(int stateHash, int layer, float normalizedTime) {
  Ask(RequestKind::Play, stateHash, {}, layer, normalizedTime, 0.0f);
}
void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer, float normalizedTimeOffset) {
  Ask(RequestKind::CrossFade, StringToHash(state), state, layer, normalizedTimeOffset, normalizedDuration);
}
void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedTimeOffset) {
  Ask(RequestKind::CrossFade, stateHash, {}, layer, normalizedTimeOffset, normalizedDuration);
}

float Animator::StateSpeed(int layer, int state) const {
  const AnimatorState& s = def_->layers[layer].states[state];
  // speedParameter is an index into values_, negative when the state has none. A negative product
  // plays the state backwards.
  return s.speed * (s.speedParameter >= 0 ? values_[s.speedParameter].f : 1.0f);
}

AnimatorStateInfo Animator::Info(int layer, int state, float time) const {
  const AnimatorState& s = def_->layers[layer].states[state];
  const AnimationClip& m = MotionOf(layer, state);
  AnimatorStateInfo info;
  info.fullPathHash = s.fullPathHash;
  info.shortNameHash = s.shortNameHash;
  // Not wrapped: 2.25 is a quarter of the way through the third loop.
  info.normalizedTime = time;
  info.length = LengthOf(m);
  // The state's own speed; the parameter's factor is reported separately, and the animator's speed
  // is in neither.
  info.speed = s.speed;
  info.speedMultiplier = s.speedParameter >= 0 ? values_[s.speedParameter].f : 1.0f;
  info.loop = m.isLooping;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  // Without a controller layers_ is empty, so every layer ends here with a default info.
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  return Info(layer, layers_[layer].current, layers_[layer].time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size()) || layers_[layer].next < 0) return {};
  return Info(layer, layers_[layer].next, layers_[layer].nextTime);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[layer].next >= 0;
}

bool Animator::HasState(int layer, int stateHash) const { return def_ && def_->StateIndex(layer, stateHash) >= 0; }

int Animator::GetLayerIndex(std::string_view name) const { return def_ ? def_->LayerIndex(name) : -1; }

std::string_view Animator::GetLayerName(int layer) const {
  return layer >= 0 && layer < layerCount() ? std::string_view(def_->layers[layer].name) : std::string_view();
}

int Animator::layerCount() const { return def_ ? static_cast<int>(def_->layers.size()) : 0; }

// ---- stepping ----

void Animator::Enter(int layer, int state, float time) { Due(true, layer, state, time); }

void Animator::Exit(int layer, int state, float time) { Due(false, layer, state, time); }

void Animator::Due(bool enter, int layer, int state, float time) {
  // The info is taken now, because times and parameters may have moved on when RunHooks delivers
  // it. States without behaviours cost no entry.
  if (!behaviours_[Flat(layer, state)].empty()) hooks_.push_back(Hook{enter, layer, state, Info(layer, state, time)});
}

void Animator::RunHooks() {
  // By index and with a copy of each: a hook may step this animator again (which starts a new list).
  for (size_t h = 0; h < hooks_.size(); ++h) {
    const Hook hook = hooks_[h];
    const size_t flat = static_cast<size_t>(Flat(hook.layer, hook.state));
    // Both sizes are read anew on each pass: a hook that steps this animator can cause another
    // controller to be bound, which rebuilds behaviours_.
    for (size_t b = 0; flat < behaviours_.size() && b < behaviours_[flat].size(); ++b) {
      StateMachineBehaviour* behaviour = behaviours_[flat][b].get();
      if (hook.enter)
        Guarded([&] { behaviour->OnStateEnter(*this, hook.info, hook.layer); },
                [&] { return Str("OnStateEnter on '", gameObject()->name, "'"); });
      else
        Guarded([&] { behaviour->OnStateExit(*this, hook.info, hook.layer); },
                [&] { return Str("OnStateExit on '", gameObject()->name, "'"); });
    }
  }
  hooks_.clear();
}

// Makes the state faded into the current one, at the time it has reached. Only the old state's
// exit is noted here; the new state's enter was noted when the fade began. Needs next to be a
// valid state.
void Animator::FinishTransition(int layer) {
  Layer& l = layers_[layer];
  const int old = l.current;
  const float oldTime = l.time;
  l.current = l.next;
  // previousTime moves along, so that exit times are not measured against the old state's clock.
  l.time = l.previousTime = l.nextTime;
  l.next = -1;
  l.fadeElapsed = l.fadeDuration = 0.0f;
  Exit(layer, old, oldTime);
}

void Animator::ApplyRequest(int layer) {
  Layer& l = layers_[layer];
  const Request r = l.request;
  // Cleared before any return, so a request acts once.
  l.request = {};
  if (r.kind == RequestKind::None) return;
  const bool keep = r.time == kKeepTime;
  if (l.next >= 0) {
    if (r.kind == RequestKind::CrossFade && r.state == l.next && keep) return;  // already fading into it
    // The running fade is cut short: its target becomes the current state, and the request then
    // starts from there.
    FinishTransition(layer);
  }
  // Asking for the current state without a time lets it play on; with a time it is restarted, exit
  // and enter included.
  if (r.state == l.current && keep) return;
  if (r.kind == RequestKind::Play) {
    Exit(layer, l.current, l.time);
    l.current = r.state;
    l.time = l.previousTime = keep ? 0.0f : r.time;
    Enter(layer, l.current, l.time);
    return;
  }
  // The duration is a share of the current clip's length: 0.25 on a 2 s clip fades for 0.5 s.
  l.fadeDuration = r.duration * LengthOf(MotionOf(layer, l.current));
  l.fadeElapsed = 0.0f;
  l.next = r.state;
  l.nextTime = keep ? 0.0f : r.time;
  Enter(layer, l.next, l.nextTime);
  // A fade of no length ends at once. Its enter is then noted before the old state's exit, the
  // reverse of Play above.
  if (l.fadeDuration <= 0.0f) FinishTransition(layer);
}

// Moves time, counted in clip lengths, and adds the weighted root motion when motion is given. At
// speed 1, 0.1 s on a 2 s clip adds 0.05. Time runs on past 1 without being clamped, which exit
// times above 1 rely on.
void Animator::Advance(int layer, int state, float& time, float dt, float weight, Motion* motion) const {
  const AnimationClip& m = MotionOf(layer, state);
  const float length = LengthOf(m);
  const float stateDt = dt * StateSpeed(layer, state);
  const float before = time;
  time += stateDt / length;
  if (!motion || weight <= 0.0f) return;
  // A clip that does not loop moves only until its end.
  const float seconds =
      m.isLooping ? stateDt : (Mathf::Clamp(time, 0.0f, 1.0f) - Mathf::Clamp(before, 0.0f, 1.0f)) * length;
  // A 2 s clip that does not loop and goes from 0.95 to 1.05 counts 0.05 x 2 = 0.1 s of movement,
  // although 0.2 s were played.
  motion->distance += weight * m.rootSpeed * seconds;
  motion->turn += weight * m.rootTurn * seconds;
}

// Whether t may start now: its exit time, if it has one, is reached and every condition holds.
// With neither it passes at once. It changes nothing, so triggers survive a refusal.
bool Animator::Passes(const AnimatorStateTransition& t, const Layer& l, bool fromLooping) const {
  if (t.hasExitTime) {
    // With exit time 0.75 in a looping state, 2.8 passes as 0.8 >= 0.75. A step from 1.7 to 2.1
    // passes too: 0.1 is too low, but floor(1.35) = 1 exceeds floor(0.95) = 0.
    const float e = t.exitTime, now = l.time, before = l.previousTime;
    // A looping state below exit time 1 may leave in every loop, from exitTime to the loop's end
    // (or when a long step jumped over that stretch).
    const bool reached = fromLooping && e < 1.0f
                             ? now - std::floor(now) >= e || std::floor(now - e) > std::floor(before - e)
                             : now >= e;
    if (!reached) return false;
  }
  for (const AnimatorCondition& c : t.conditions) {
    const Value& v = values_[c.parameter];
    const bool isFloat = def_->parameters[c.parameter].type == AnimatorControllerParameterType::Float;
    const float number = isFloat ? v.f : static_cast<float>(v.i);
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = v.b; break;
      case AnimatorConditionMode::IfNot: ok = !v.b; break;
      case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
      case AnimatorConditionMode::Less: ok = number < c.threshold; break;
      // The float threshold is cut to a whole number before the comparison.
      case AnimatorConditionMode::Equals: ok = v.i == static_cast<int>(c.threshold); break;
      case AnimatorConditionMode::NotEqual: ok = v.i != static_cast<int>(c.threshold); break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::StartTransition(int layer, const AnimatorStateTransition& t) {
  // Triggers are used up only here, and only those this transition tests; others stay set for a
  // later one.
  for (const AnimatorCondition& c : t.conditions)
    if (def_->parameters[c.parameter].type == AnimatorControllerParameterType::Trigger) values_[c.parameter].b = false;
  Layer& l = layers_[layer];
  // A fixed duration is in seconds, any other a share of the current clip. It must be worked out
  // while l.current is still the state being left.
  l.fadeDuration = t.fixedDuration ? t.duration : t.duration * LengthOf(MotionOf(layer, l.current));
  l.fadeElapsed = 0.0f;
  l.next = t.destination;
  l.nextTime = t.offset;
  Enter(layer, l.next, l.nextTime);
  if (l.fadeDuration <= 0.0f) FinishTransition(layer);
}

// Starts at most one transition. Those from any state come before the current state's own, and
// within each list the first that passes wins, so list order is priority.
void Animator::EvaluateTransitions(int layer) {
  const AnimatorControllerLayer& def = def_->layers[layer];
  const Layer& l = layers_[layer];
  const bool looping = MotionOf(layer, l.current).isLooping;
  for (const AnimatorStateTransition& t : def.anyStateTransitions) {
    // Otherwise a condition that stays true would restart the current state again and again.
    if (t.destination == l.current && !t.canTransitionToSelf) continue;
    if (Passes(t, l, looping)) return StartTransition(layer, t);
  }
  for (const AnimatorStateTransition& t : def.states[l.current].transitions)
    if (Passes(t, l, looping)) return StartTransition(layer, t);
}

// One layer's step: enter the first state if need be, apply a request, advance, then look for a
// transition. Transitions thus see the time reached in this step, and a state they start first
// advances in the next one.
void Animator::Step(int layer, float dt, Motion* motion) {
  Layer& l = layers_[layer];
  if (!l.entered) {  // first update since the controller was set or rebound
    // A Play asked before the first step replaces the default state, which then gets neither enter
    // nor exit. A CrossFade waits for ApplyRequest, so it fades out of the default state.
    if (l.request.kind == RequestKind::Play) {
      l.current = l.request.state;
      l.time = l.previousTime = l.request.time == kKeepTime ? 0.0f : l.request.time;
      l.request = {};
    }
    l.entered = true;
    Enter(layer, l.current, l.time);
  }
  ApplyRequest(layer);
  float weight = 1.0f;
  if (l.next >= 0) {
    // The size of dt counts, so a fade also makes progress when playing backwards; at speed 0 it
    // stands still.
    l.fadeElapsed += std::fabs(dt);
    // The incoming state's share: 0.2 s into a 0.5 s fade it is 0.4, leaving 0.6 of the root
    // motion to the outgoing state.
    weight = l.fadeDuration > 0.0f ? std::min(1.0f, l.fadeElapsed / l.fadeDuration) : 1.0f;
  }
  // Must be noted before Advance, as Passes compares the two times to find loops jumped over.
  l.previousTime = l.time;
  Advance(layer, l.current, l.time, dt, l.next >= 0 ? 1.0f - weight : 1.0f, motion);
  if (l.next >= 0) {
    Advance(layer, l.next, l.nextTime, dt, weight, motion);
    // No transition is looked for in the step that ends a fade, nor during the fade; only a
    // request can cut one short.
    if (weight >= 1.0f) FinishTransition(layer);
  } else {
    EvaluateTransitions(layer);
  }
}

void Animator::ApplyRootMotion(const Motion& motion) {
  Transform* t = transform();
  const Vector3 position = t->position();
  const Quaternion rotation = t->rotation();
  if (applyRootMotion) {
    deltaRotation_ = Quat::AngleAxis(motion.turn, Vec3::up);
    // The distance runs along the object's forward direction as it was before this step's turn.
    deltaPosition_ = rotation * Vector3(0.0f, 0.0f, motion.distance);
  }
  // Set even when applyRootMotion is off, so a handler can read where the object would go.
  rootPosition_ = position + deltaPosition_;
  rootRotation_ = deltaRotation_ * rotation;

  // Components that override OnAnimatorMove take the motion over, in their order: the ones the
  // evaluation found, then any added since (by index: a handler may add components).
  bool taken = false;
  const auto& components = gameObject()->components();
  const auto take = [&](Component* c) {
    auto* mover = static_cast<MonoBehaviour*>(c);
    // Checked just before the call, since an earlier hook or handler may have disabled the
    // component or begun to destroy it.
    if (!mover->isActiveAndEnabled() || mover->IsDestroying()) return;
    // One active handler is enough to keep the transform from being moved below, whatever it does
    // with the motion.
    taken = true;
    Guarded([&] { mover->OnAnimatorMove(); }, [&] { return Str("OnAnimatorMove of '", gameObject()->name, "'"); });
  };
  for (size_t m = 0; m < movers_.size(); ++m) take(components[static_cast<size_t>(movers_[m])].get());
  for (size_t i = moversScanned_; i < components.size(); ++i)
    if (components[i]->componentType()->hooks & kHookAnimatorMove) take(components[i].get());
  // Skipping a step without movement leaves the transform untouched.
  if (!taken && applyRootMotion && (motion.distance != 0.0f || motion.turn != 0.0f))
    t->SetPositionAndRotation(rootPosition_, rootRotation_);
}

void Animator::Evaluate(float deltaTime) {
  hooks_.clear();
  motion_ = {};
  // Without a controller updating_ is not set, so one assigned before Finish is bound at once;
  // this flag keeps Finish from treating it as evaluated.
  evaluated_ = def_ != nullptr;
  if (!def_) return;
  // From here until the hooks have run, a new controller or a rebind is only noted.
  updating_ = true;
  // A negative speed makes the states run backwards.
  const float dt = deltaTime * speed;
  // Only layer 0 moves the object; the others get null and just keep time.
  for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) Step(layer, dt, layer == 0 ? &motion_ : nullptr);
  FindMovers();
}

void Animator::FindMovers() {
  // Reads the object's component list, which nothing changes while the evaluations run. Until the
  // end of the frame components are only added to it, so the root motion later looks at these and
  // at any that come after them.
  movers_.clear();
  moversScanned_ = 0;
  if (!gameObject()) return;
  const auto& components = gameObject()->components();
  // Finish looks at components from this index on by itself, so the count must match the part
  // scanned here.
  moversScanned_ = components.size();
  for (size_t i = 0; i < moversScanned_; ++i)
    if (components[i]->componentType()->hooks & kHookAnimatorMove) movers_.push_back(static_cast<int>(i));
}

void Animator::Finish() {
  // The last update's root motion stays readable until here, also by other animators' handlers.
  deltaPosition_ = Vec3::zero;
  deltaRotation_ = Quat::Identity();
  if (!evaluated_) return;
  // Cleared before the hooks run, so one evaluation is finished only once.
  evaluated_ = false;
  RunHooks();
  // Only now, so a controller set by one hook does not take the states away from the hooks after
  // it.
  updating_ = false;
  // A pending controller comes before a pending rebind, as binding it resets the state as well.
  if (controllerPending_) {
    controllerPending_ = false;
    Bind(std::move(pendingController_));
    pendingController_.reset();
  } else if (rebindPending_) {
    rebindPending_ = false;
    ResetState();
  }
  // motion_ was summed before any change above, so the step's movement still counts when the
  // controller has just been replaced.
  if (gameObject()) ApplyRootMotion(motion_);
}

// Runs both halves at once with the caller's time, regardless of updateMode; hooks and
// OnAnimatorMove handlers run before it returns.
void Animator::Update(float deltaTime) {
  Evaluate(deltaTime);
  Finish();
}

}  // namespace engine
