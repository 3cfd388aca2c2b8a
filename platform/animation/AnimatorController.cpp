/*
 * Builds an animator controller from JSON text and answers lookups of its parameters, layers and
 * states. Load tries a cache keyed by resource name, else hands the text to Parse, where a Reader
 * fills a new controller. A fault throws out of the reading helpers, and Parse turns it into a log
 * line and a null result, so a half-filled controller is never handed out. Once the text is
 * accepted, the parameter hash table is built and then the clips are registered. ParameterIndex
 * searches that table, so changed parameters need IndexParameters again.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/JsonInt.h"
#include "platform/engine/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <stdexcept>

namespace engine {

namespace {

using nlohmann::json;

// As a transition's "from", this name puts the transition in the layer's anyStateTransitions.
// ReadState refuses it as a state name, so "from" can't mean two things.
constexpr std::string_view kAnyState = "Any State";

// A fault in the controller text; the message says where.
struct ControllerError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Being noreturn lets StateNamed end on this call without returning a value.
[[noreturn]] void Fail(const std::string& what) { throw ControllerError(what); }

// Rejects keys the format does not know, so a misspelt field is reported instead of ignored.
void CheckKeys(const json& j, std::initializer_list<std::string_view> allowed, const std::string& where) {
  // Must come before the loop: items() also walks a list, with the indices as keys, so an empty
  // list would pass as an object without fields.
  if (!j.is_object()) Fail(where + " must be an object");
  for (const auto& [key, value] : j.items())
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) Fail(where + ": unknown field '" + key + "'");
}

// For required fields: a missing key is a fault like a wrong type or an empty string. Callers with
// an optional field test contains first.
std::string String(const json& j, const char* key, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_string() || it->get<std::string>().empty())
    Fail(where + ": '" + key + "' must be a non-empty string");
  return it->get<std::string>();
}

// The fallback stands in for a missing key only; a key written as null or as a string is a fault.
float Number(const json& j, const char* key, float fallback, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_number()) Fail(where + ": '" + key + "' must be a number");
  // Narrowing a double beyond the float range is undefined, not infinity.
  const double value = it->get<double>();
  // For example 1e39 is a valid double but lies above the float maximum of about 3.4e38, so it is
  // refused.
  if (std::fabs(value) > std::numeric_limits<float>::max()) Fail(where + ": '" + key + "' must be a number a float holds");
  return static_cast<float>(value);
}

// Takes only JSON true or false; 0, 1 and "true" are faults, not converted.
bool Flag(const json& j, const char* key, bool fallback, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_boolean()) Fail(where + ": '" + key + "' must be true or false");
  return it->get<bool>();
}

const json& Array(const json& j, const char* key, const std::string& where) {
  // Static because the function returns a reference, which must outlive the call when the key is
  // missing. Otherwise the reference points into j and lives as long as j does.
  static const json empty = json::array();
  auto it = j.find(key);
  if (it == j.end()) return empty;
  if (!it->is_array()) Fail(where + ": '" + key + "' must be a list");
  return *it;
}

AnimatorControllerParameter ReadParameter(const json& j, size_t i) {
  // Faults are reported by position until the name is known, then by name.
  const std::string where = "parameter " + std::to_string(i);
  CheckKeys(j, {"name", "type", "default"}, where);
  AnimatorControllerParameter p;
  p.name = String(j, "name", where);
  p.nameHash = Animator::StringToHash(p.name);
  const std::string type = String(j, "type", where);
  const std::string at = "parameter '" + p.name + "'";
  if (type == "float") {
    p.type = AnimatorControllerParameterType::Float;
    p.defaultFloat = Number(j, "default", 0.0f, at);
  } else if (type == "int") {
    p.type = AnimatorControllerParameterType::Int;
    auto it = j.find("default");
    // Has to precede get<int>, which converts without a range check: 3000000000 or 1.5 would
    // otherwise become some other int unnoticed.
    if (it != j.end() && !FitsInt(*it)) Fail(at + ": 'default' must be an integer an int holds");
    p.defaultInt = it == j.end() ? 0 : it->get<int>();
  } else if (type == "bool") {
    p.type = AnimatorControllerParameterType::Bool;
    p.defaultBool = Flag(j, "default", false, at);
  } else if (type == "trigger") {
    p.type = AnimatorControllerParameterType::Trigger;
    // Even a default of false is refused here, since the mere presence of the key is the fault.
    if (j.contains("default")) Fail(at + ": a trigger has no default");
  } else {
    Fail(at + ": type must be float, int, bool or trigger, not '" + type + "'");
  }
  return p;
}

// Length, looping and root motion of a clip or of a state's own motion.
void ReadMotion(const json& j, AnimationClip& clip, const std::string& where) {
  clip.length = Number(j, "length", 1.0f, where);
  // Tests the value after narrowing, so a tiny length such as 1e-50, which becomes 0 as a float,
  // is refused along with 0 and negatives. A missing length has already become 1.
  if (!(clip.length > 0.0f)) Fail(where + ": 'length' must be above 0");
  clip.isLooping = Flag(j, "loop", false, where);
  auto it = j.find("rootMotion");
  if (it == j.end()) return;
  CheckKeys(*it, {"speed", "turn"}, where + " rootMotion");
  clip.rootSpeed = Number(*it, "speed", 0.0f, where);
  clip.rootTurn = Number(*it, "turn", 0.0f, where);
}

// Fills the controller it is given, resolving names to indices as it goes. It keeps a reference,
// so the controller must outlive it, and after a throw that controller is incomplete and has to be
// dropped.
class Reader {
 public:
  explicit Reader(AnimatorController& c) : c_(c) {}

  /// The clips the controller lists, registered once the whole text has been read.
  std::vector<AnimationClip>& clips() { return clips_; }

  // The order is fixed here, whatever the order of the keys in the text: states and conditions
  // store parameter indices, so all parameters must be in place before the first layer is read.
  void Read(const json& root) {
    CheckKeys(root, {"parameters", "clips", "layers"}, "the controller");
    const json& params = Array(root, "parameters", "the controller");
    for (size_t i = 0; i < params.size(); ++i) {
      AnimatorControllerParameter p = ReadParameter(params[i], i);
      // Catches equal names; different names with equal hashes are caught later by
      // IndexParameters.
      if (FindParameter(p.name) >= 0) Fail("parameter '" + p.name + "' is declared twice");
      c_.parameters.push_back(std::move(p));
    }
    const json& clips = Array(root, "clips", "the controller");
    for (size_t i = 0; i < clips.size(); ++i) {
      const std::string where = "clip " + std::to_string(i);
      CheckKeys(clips[i], {"name", "length", "loop", "rootMotion"}, where);
      AnimationClip clip;
      clip.name = String(clips[i], "name", where);
      ReadMotion(clips[i], clip, "clip '" + clip.name + "'");
      clips_.push_back(std::move(clip));
    }
    const json& layers = Array(root, "layers", "the controller");
    if (layers.empty()) Fail("the controller has no layers");
    for (size_t i = 0; i < layers.size(); ++i) ReadLayer(layers[i], i);
  }

 private:
  // Searches by name because the hash table does not exist yet while the text is being read.
  int FindParameter(std::string_view name) const {
    for (size_t i = 0; i < c_.parameters.size(); ++i)
      if (c_.parameters[i].name == name) return static_cast<int>(i);
    return -1;
  }

  void ReadLayer(const json& j, size_t index) {
    std::string where = "layer " + std::to_string(index);
    CheckKeys(j, {"name", "defaultState", "states", "transitions"}, where);
    AnimatorControllerLayer layer;
    layer.name = String(j, "name", where);
    where = "layer '" + layer.name + "'";
    // The layer is appended only at the end of this method, so this search sees just the earlier
    // layers and not the one being read.
    if (c_.LayerIndex(layer.name) >= 0) Fail(where + " is declared twice");
    const json& states = Array(j, "states", where);
    if (states.empty()) Fail(where + " has no states");
    // Each state is checked against those already in the layer, which is how a repeated name is
    // found.
    for (const json& s : states) layer.states.push_back(ReadState(s, layer));
    // Needs the complete state list. Without the key the first state is the default, and index 0
    // exists because an empty list was refused above.
    layer.defaultState = j.contains("defaultState") ? StateNamed(layer, String(j, "defaultState", where), where) : 0;
    // Read after all states, so a transition may name any state of the layer, wherever it is
    // listed.
    for (const json& t : Array(j, "transitions", where)) ReadTransition(t, layer);
    c_.layers.push_back(std::move(layer));
  }

  AnimatorState ReadState(const json& j, const AnimatorControllerLayer& layer) {
    std::string where = "a state of layer '" + layer.name + "'";
    CheckKeys(j, {"name", "length", "loop", "rootMotion", "speed", "speedParameter", "slot", "behaviours"}, where);
    AnimatorState s;
    s.name = String(j, "name", where);
    where = "state '" + s.name + "'";
    if (s.name == kAnyState) Fail("'Any State' is reserved for transitions from any state");
    for (const AnimatorState& other : layer.states)
      if (other.name == s.name) Fail(where + " is declared twice in layer '" + layer.name + "'");
    s.shortNameHash = Animator::StringToHash(s.name);
    // State "Run" in layer "Base" hashes "Base.Run" here and "Run" for the short name; StateIndex
    // accepts either.
    s.fullPathHash = Animator::StringToHash(layer.name + "." + s.name);
    s.motion.name = s.name;
    ReadMotion(j, s.motion, where);
    s.speed = Number(j, "speed", 1.0f, where);
    if (j.contains("speedParameter")) {
      const std::string p = String(j, "speedParameter", where);
      s.speedParameter = FindParameter(p);
      // The test for a negative index must come first, as it guards the subscript after it.
      if (s.speedParameter < 0 || c_.parameters[s.speedParameter].type != AnimatorControllerParameterType::Float)
        Fail(where + ": speedParameter '" + p + "' is not a float parameter");
    }
    if (j.contains("slot")) s.slot = String(j, "slot", where);
    for (const json& b : Array(j, "behaviours", where)) {
      // Only the form is checked here; whether a type of that name exists is not.
      if (!b.is_string() || b.get<std::string>().empty()) Fail(where + ": behaviours are type names");
      s.behaviours.push_back(b.get<std::string>());
    }
    return s;
  }

  // Throws when the name is absent, unlike FindParameter with its -1, so callers may use the
  // result as an index straight away.
  static int StateNamed(const AnimatorControllerLayer& layer, const std::string& name, const std::string& where) {
    for (size_t i = 0; i < layer.states.size(); ++i)
      if (layer.states[i].name == name) return static_cast<int>(i);
    Fail(where + ": no state '" + name + "' in layer '" + layer.name + "'");
  }

  void ReadTransition(const json& j, AnimatorControllerLayer& layer) {
    std::string where = "a transition of layer '" + layer.name + "'";
    CheckKeys(j, {"from", "to", "conditions", "duration", "fixedDuration", "exitTime", "offset", "canTransitionToSelf"},
              where);
    const std::string from = String(j, "from", where), to = String(j, "to", where);
    where = "transition '" + from + "' -> '" + to + "'";
    AnimatorStateTransition t;
    t.destination = StateNamed(layer, to, where);
    t.duration = Number(j, "duration", 0.0f, where);
    if (t.duration < 0.0f) Fail(where + ": 'duration' must not be negative");
    t.fixedDuration = Flag(j, "fixedDuration", true, where);
    // Presence of the key decides, not its value: "exitTime": 0 is an exit time of 0, while
    // leaving it out means there is none.
    t.hasExitTime = j.contains("exitTime");
    t.exitTime = Number(j, "exitTime", 0.0f, where);
    t.offset = Number(j, "offset", 0.0f, where);
    const bool any = from == kAnyState;
    // For a named source state the key itself is refused, even when it says false.
    if (!any && j.contains("canTransitionToSelf")) Fail(where + ": canTransitionToSelf is for transitions from any state");
    t.canTransitionToSelf = Flag(j, "canTransitionToSelf", false, where);
    for (const json& c : Array(j, "conditions", where)) t.conditions.push_back(ReadCondition(c, where));
    // Such a transition would have nothing to wait for.
    if (t.conditions.empty() && !t.hasExitTime) Fail(where + " has neither conditions nor an exit time");
    if (any)
      layer.anyStateTransitions.push_back(std::move(t));
    else
      layer.states[StateNamed(layer, from, where)].transitions.push_back(std::move(t));
  }

  AnimatorCondition ReadCondition(const json& j, const std::string& where) {
    CheckKeys(j, {"parameter", "mode", "threshold"}, where + " condition");
    AnimatorCondition c;
    const std::string name = String(j, "parameter", where + " condition");
    c.parameter = FindParameter(name);
    if (c.parameter < 0) Fail(where + ": no parameter '" + name + "'");
    const std::string mode = String(j, "mode", where + " condition");
    static const std::map<std::string, AnimatorConditionMode, std::less<>> kModes = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
    auto m = kModes.find(mode);
    if (m == kModes.end()) Fail(where + ": mode '" + mode + "' is not If, IfNot, Greater, Less, Equals or NotEqual");
    c.mode = m->second;
    c.threshold = Number(j, "threshold", 0.0f, where);
    using T = AnimatorControllerParameterType;
    using M = AnimatorConditionMode;
    const T type = c_.parameters[c.parameter].type;
    // Bools and triggers take If and IfNot, floats Greater and Less, ints the four comparisons but
    // not If or IfNot. Equals on a float is therefore refused.
    const bool fits = (type == T::Bool || type == T::Trigger) ? (c.mode == M::If || c.mode == M::IfNot)
                      : type == T::Float                     ? (c.mode == M::Greater || c.mode == M::Less)
                                                             : (c.mode != M::If && c.mode != M::IfNot);
    if (!fits) Fail(where + ": mode " + mode + " does not apply to parameter '" + name + "'");
    // Equals and NotEqual compare with the threshold as an int.
    const bool whole = c.threshold == std::trunc(c.threshold) && c.threshold >= static_cast<float>(INT_MIN) &&
                       c.threshold < static_cast<float>(INT_MAX);
    // INT_MAX as a float rounds up to 2147483648, which no int holds, hence the strict upper
    // bound; INT_MIN is exact, so it is allowed. Greater and Less on an int may keep a fraction
    // such as 2.5.
    if ((c.mode == M::Equals || c.mode == M::NotEqual) && !whole)
      Fail(where + ": 'threshold' must be a whole number an int holds");
    return c;
  }

  AnimatorController& c_;
  std::vector<AnimationClip> clips_;
};

// The cache shares ownership, so a loaded controller stays alive until ClearCache even when nobody
// else holds it. The std::less<> comparator lets a string_view be looked up without building a
// string.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
  return cache;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view name, std::string_view text) {
  // The animation system's Reset forgets the controllers and clips read, so a fresh engine reads
  // content anew.
  Engine::Instance().EnsureSystem<AnimationSystem>();
  auto c = std::make_shared<AnimatorController>();
  c->name = std::string(name);
  Reader reader(*c);
  try {
    reader.Read(json::parse(text));
  } catch (const std::exception& e) {  // json::exception or ControllerError
    Debug::LogError("Animator controller '" + c->name + "': " + e.what());
    return nullptr;
  }
  // Runs after reading because it needs the full parameter list. A shared hash is fatal since
  // ParameterIndex has nothing but the hash to tell parameters apart.
  if (!c->IndexParameters()) {
    Debug::LogError("Animator controller '" + c->name + "': two parameter names share one hash");
    return nullptr;
  }
  // Comes after the last possible refusal, so rejected text leaves no clips registered. The clips
  // are moved out of the reader, which is not used again.
  for (AnimationClip& clip : reader.clips()) c->clips.push_back(AnimationClip::Register(std::move(clip)));
  return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourceName) {
  auto& cache = Cache();
  if (auto it = cache.find(resourceName); it != cache.end()) return it->second;
  auto text = Resources::LoadText(resourceName);
  if (!text) {
    Debug::LogError("Animator controller '" + std::string(resourceName) + "' not found among the resources");
    return nullptr;
  }
  auto c = Parse(resourceName, *text);
  // Failures are not cached: the next Load of that name reads the text and logs again.
  if (c) cache.emplace(std::string(resourceName), c);
  return c;
}

// Controllers held elsewhere live on, but a later Load of the same name yields a separate object.
void AnimatorController::ClearCache() { Cache().clear(); }

// Builds an open-addressing table from name hash to parameter index. Returns false at the first
// repeated hash, leaving the table partly filled.
bool AnimatorController::IndexParameters() {
  parameterSlots_.clear();
  if (parameters.empty()) return true;
  // The size becomes a power of two at least twice the count, so that the mask can replace a
  // modulo and probing always meets a free slot. Three parameters give 2, 4, then 8 slots and a
  // mask of 7.
  size_t size = 2;
  while (size < 2 * parameters.size()) size *= 2;
  parameterSlots_.resize(size);
  const size_t mask = size - 1;
  for (size_t i = 0; i < parameters.size(); ++i) {
    const int hash = parameters[i].nameHash;
    // The unsigned cast makes a negative hash usable: -1 becomes 0xFFFFFFFF, and with mask 7
    // starts at slot 7. If that is taken, (7 + 1) & 7 wraps to slot 0.
    size_t s = static_cast<uint32_t>(hash) & mask;
    // Equal hashes start at the same slot and follow the same path, so a duplicate is met before a
    // free slot. A negative index marks a slot as free.
    for (; parameterSlots_[s].index >= 0; s = (s + 1) & mask)
      if (parameterSlots_[s].hash == hash) return false;
    parameterSlots_[s] = ParameterSlot{hash, static_cast<int>(i)};
  }
  return true;
}

int AnimatorController::ParameterIndex(int hash) const {
  // Without parameters there is no table, and size() - 1 would wrap around to a huge mask.
  if (parameterSlots_.empty()) return -1;
  const size_t mask = parameterSlots_.size() - 1;
  // Ends at an empty slot at the latest: the table is never more than half full.
  for (size_t s = static_cast<uint32_t>(hash) & mask;; s = (s + 1) & mask) {
    const ParameterSlot& slot = parameterSlots_[s];
    // One return serves both outcomes: a match gives its index, and a free slot's negative index
    // means not found.
    if (slot.index < 0 || slot.hash == hash) return slot.index;
  }
}

int AnimatorController::LayerIndex(std::string_view layerName) const {
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == layerName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::StateIndex(int layer, int hash) const {
  // Also turns away a layer of -1, so an index from a failed LayerIndex can be passed on.
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
  const auto& states = layers[layer].states;
  // The first state in list order wins if more than one matches the hash.
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].fullPathHash == hash || states[i].shortNameHash == hash) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
