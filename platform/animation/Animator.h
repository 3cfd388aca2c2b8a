#pragma once
// The animation player of an object: a controller's parameters and state machines, advanced once
// a frame by the animation step. The base layer's root motion goes to the object's
// OnAnimatorMove when a component there takes it, else (with applyRootMotion) to the transform.
// An update has two halves: the evaluation advances the animator's own state (times, layers,
// transitions, triggers, root motion) and only notes the state behaviours' hooks that fall due;
// the second half runs those hooks in the order they fell due, applies a controller change or
// rebind asked for meanwhile, then hands out the root motion. A hook's parameter change or Play
// therefore acts from the next update, never later in the evaluation that called it.
#include "platform/animation/AnimatorControllerParameter.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/RuntimeAnimatorController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;
class AnimatorController;
class StateMachineBehaviour;
struct AnimatorStateTransition;

/// Whether an animator that is not seen still animates; kept as a setting (nothing is culled).
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

/// Which clock advances an animator.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

/// Plays a controller on its object.
class Animator : public Behaviour {
 public:
  /// "Continue from where it is" for Play and CrossFade.
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  Animator();
  /// Copies the settings and the controller; the copy starts from the controller's defaults.
  Animator(const Animator& other);
  ~Animator() override;

  /// Playback multiplier for every layer, transition and root motion.
  float speed = 1.0f;
  /// Whether root motion moves the object; when off the animator produces no root motion.
  bool applyRootMotion = false;
  /// Culling setting.
  AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
  /// The clock: game time (Normal) or real time.
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  /// The controller played, or null.
  const std::shared_ptr<const RuntimeAnimatorController>& runtimeAnimatorController() const { return controller_; }
  /// Plays controller from its defaults (parameters and default states); null stops animating.
  void SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller);

  /// Sets a float parameter (unknown names and wrong types are logged and ignored).
  void SetFloat(std::string_view name, float value);
  /// Sets a float parameter by name hash.
  void SetFloat(int hash, float value);
  /// A float parameter, or 0.
  float GetFloat(std::string_view name) const;
  /// A float parameter by name hash, or 0.
  float GetFloat(int hash) const;
  /// Sets an int parameter.
  void SetInteger(std::string_view name, int value);
  /// Sets an int parameter by name hash.
  void SetInteger(int hash, int value);
  /// An int parameter, or 0.
  int GetInteger(std::string_view name) const;
  /// An int parameter by name hash, or 0.
  int GetInteger(int hash) const;
  /// Sets a bool parameter.
  void SetBool(std::string_view name, bool value);
  /// Sets a bool parameter by name hash.
  void SetBool(int hash, bool value);
  /// A bool parameter (or whether a trigger is set), or false.
  bool GetBool(std::string_view name) const;
  /// A bool parameter by name hash, or false.
  bool GetBool(int hash) const;
  /// Sets a trigger; it stays set until a transition consumes it or ResetTrigger.
  void SetTrigger(std::string_view name);
  /// Sets a trigger by name hash.
  void SetTrigger(int hash);
  /// Clears a trigger.
  void ResetTrigger(std::string_view name);
  /// Clears a trigger by name hash.
  void ResetTrigger(int hash);
  /// True when the controller has a parameter named name.
  bool HasParameter(std::string_view name) const;
  /// The controller's parameters with their defaults (empty without a controller).
  const std::vector<AnimatorControllerParameter>& parameters() const;
  /// Number of parameters.
  int parameterCount() const { return static_cast<int>(parameters().size()); }

  /// Switches layer (-1: the first layer that has it) to state at the next update, at
  /// normalizedTime; with kKeepTime a state already playing goes on and another starts at 0.
  void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
  /// Play by state hash (full path or short name).
  void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
  /// Blends layer from its state into state over normalizedDuration of the current state's length,
  /// from the next update. A cross-fade into the state already playing or already faded into is
  /// ignored unless normalizedTimeOffset is given.
  void CrossFade(std::string_view state, float normalizedDuration, int layer = -1,
                 float normalizedTimeOffset = kKeepTime);
  /// CrossFade by state hash.
  void CrossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedTimeOffset = kKeepTime);
  /// The state layer plays (during a transition, the one being left).
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  /// The state a transition leads into (empty when not in transition).
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  /// True while layer blends between two states.
  bool IsInTransition(int layer) const;
  /// True when layer has a state with that full-path or short-name hash.
  bool HasState(int layer, int stateHash) const;
  /// Index of the layer named name, or -1.
  int GetLayerIndex(std::string_view name) const;
  /// Name of layer index, or empty.
  std::string_view GetLayerName(int layer) const;
  /// Number of layers.
  int layerCount() const;

  /// World displacement of the last update's root motion.
  const Vector3& deltaPosition() const { return deltaPosition_; }
  /// World rotation of the last update's root motion.
  const Quaternion& deltaRotation() const { return deltaRotation_; }
  /// Where the root motion of the last update takes the object.
  const Vector3& rootPosition() const { return rootPosition_; }
  /// The rotation the root motion of the last update gives the object.
  const Quaternion& rootRotation() const { return rootRotation_; }
  /// The pose the animation moves the object to: the root pose of the last update.
  const Vector3& targetPosition() const { return rootPosition_; }
  /// The rotation the animation turns the object to.
  const Quaternion& targetRotation() const { return rootRotation_; }

  /// Back to the controller's defaults: parameters, default states (entered again at the next update).
  void Rebind();
  /// Advances by deltaTime seconds: requested Play/CrossFade, state times and transitions, then the
  /// state behaviours' hooks that fell due, then root motion. The animation step does the same for
  /// every animator, in its two halves.
  void Update(float deltaTime);

  /// The hash the animator uses for parameter, state and layer names.
  static int StringToHash(std::string_view name);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;
  struct Value {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  enum class RequestKind { None, Play, CrossFade };
  struct Request {
    RequestKind kind = RequestKind::None;
    int state = -1;
    float time = kKeepTime;  // Play: normalized time; CrossFade: offset
    float duration = 0.0f;
  };
  struct Layer {
    int current = 0;
    float time = 0.0f, previousTime = 0.0f;  // normalized
    int next = -1;                           // destination of a running transition
    float nextTime = 0.0f;
    float fadeElapsed = 0.0f, fadeDuration = 0.0f;
    bool entered = false;  // the current state's enter hooks have run
    Request request;
  };
  struct Motion {
    float distance = 0.0f, turn = 0.0f;
  };
  // A state behaviour hook that fell due in the evaluation, with the state as it was then.
  struct Hook {
    bool enter = true;  // OnStateEnter, else OnStateExit
    int layer = 0;
    int state = 0;
    AnimatorStateInfo info;
  };

  void Bind(std::shared_ptr<const RuntimeAnimatorController> controller);
  void ResetState();
  // The index of the parameter hash (named name when known) of that type, or -1 (logged).
  int Find(int hash, std::string_view name, AnimatorControllerParameterType type) const;
  // i when the parameter at index i (-1: none) has that type, else -1 (logged as Find does).
  int Checked(int i, int hash, std::string_view name, AnimatorControllerParameterType type) const;
  void Set(int hash, std::string_view name, AnimatorControllerParameterType type, Value value);
  Value Get(int hash, std::string_view name, AnimatorControllerParameterType type) const;
  void Ask(RequestKind kind, int stateHash, std::string_view name, int layer, float time, float duration);
  int Flat(int layer, int state) const { return stateOffset_[layer] + state; }
  const AnimationClip& MotionOf(int layer, int state) const { return *motions_[Flat(layer, state)]; }
  float StateSpeed(int layer, int state) const;
  AnimatorStateInfo Info(int layer, int state, float time) const;
  void ApplyRequest(int layer);
  void Advance(int layer, int state, float& time, float dt, float weight, Motion* motion) const;
  void Step(int layer, float dt, Motion* motion);
  bool Passes(const AnimatorStateTransition& t, const Layer& l, bool fromLooping) const;
  void EvaluateTransitions(int layer);
  void StartTransition(int layer, const AnimatorStateTransition& t);
  void FinishTransition(int layer);
  void Enter(int layer, int state, float time);
  void Exit(int layer, int state, float time);
  void Due(bool enter, int layer, int state, float time);
  // The first half of an update: this animator's own data only, so the animation step runs it on
  // the worker threads. It reaches no game code, transform, scene, log or other animator.
  void Evaluate(float deltaTime);
  // The second half, on the main thread: the hooks that fell due, a pending controller change or
  // rebind, root motion.
  void Finish();
  void RunHooks();
  void FindMovers();
  void ApplyRootMotion(const Motion& motion);

  std::shared_ptr<const RuntimeAnimatorController> controller_;
  const AnimatorController* def_ = nullptr;
  std::vector<Value> values_;
  std::vector<Layer> layers_;
  std::vector<int> stateOffset_;                                        // first flat index of each layer
  std::vector<const AnimationClip*> motions_;                           // per flat state
  std::vector<std::shared_ptr<const AnimationClip>> overrides_;         // keeps override clips alive
  std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;  // per flat state
  Vector3 deltaPosition_{0, 0, 0};
  Quaternion deltaRotation_{1, 0, 0, 0};
  Vector3 rootPosition_{0, 0, 0};
  Quaternion rootRotation_{1, 0, 0, 0};
  std::vector<Hook> hooks_;  // due from the evaluation, run by Finish; kept for its capacity
  Motion motion_;            // the base layer's root motion of the evaluation
  std::vector<int> movers_;  // indices of the object's components that take root motion, found by the evaluation
  size_t moversScanned_ = 0; // how many of the object's components that search saw
  bool evaluated_ = false;   // an evaluation waits for its Finish
  bool updating_ = false;    // from the evaluation to the end of its hooks: controller changes wait
  bool rebindPending_ = false;
  bool controllerPending_ = false;
  std::shared_ptr<const RuntimeAnimatorController> pendingController_;
  int slot_ = -1;  // index in the animation system's list while enabled
};

}  // namespace engine
