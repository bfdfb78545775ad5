#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorEnums.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/HumanoidAvatar.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class World;

// Plays a controller's states on its layers. Play and CrossFade requests take effect at the next
// animation step (the last request of a frame on a layer wins); parameters change at once. Each step
// advances states and cross-fades, fires the clips' events in time order through SendMessage, hands
// on the root motion and runs the IK pass.
class Animator : public Behaviour {
public:
    static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

    using IKGoalRecord = HumanoidIKGoal;
    using LookAtRecord = HumanoidLookAt;

    Animator();
    ~Animator() override;

    // Hashes a parameter or state name; names hashed here are given by name in warnings.
    static int StringToHash(const std::string& name);

    // The controller; setting it binds at once (as Rebind does).
    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    void set_runtimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
    // Back to the controller's defaults: parameters, layer weights, default states from their start.
    void Rebind();
    bool isInitialized() const;

    // Plays a state from normalizedTime; kNoTime keeps the state's time when it is already playing
    // and starts others from 0. layer -1 takes the first layer that has the state.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = kNoTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kNoTime);
    // Blends from the current state over a duration relative to the current state's length.
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kNoTime);
    void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kNoTime);
    // The same with the duration and offset in seconds.
    void CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0);
    void CrossFadeInFixedTime(int stateNameHash, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0);

    // Parameters. A missing parameter or one of another type is logged once and ignored.
    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    // Moves towards value with a critically damped spring of dampTime seconds.
    void SetFloat(const std::string& name, float value, float dampTime, float deltaTime) {
        SetFloat(StringToHash(name), value, dampTime, deltaTime);
    }
    void SetFloat(int hash, float value, float dampTime, float deltaTime);
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    // Triggers stay set until a transition that tests them is taken, or until reset.
    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    bool HasParameter(int hash) const;
    int parameterCount() const;

    // States.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being blended to; nameHash 0 when the layer is not in a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateHash) const;
    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(const std::string& layerName) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    float speed() const { return speed_; }
    void set_speed(float value) { speed_ = value; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void set_updateMode(AnimatorUpdateMode value) { updateMode_ = value; }

    // Root motion of the last step, in world space. When applyRootMotion is set the animator moves
    // its transform by it, unless a component of its object takes it through OnAnimatorMove.
    bool applyRootMotion() const { return applyRootMotion_; }
    void set_applyRootMotion(bool value) { applyRootMotion_ = value; }
    const Vector3& deltaPosition() const { return deltaPosition_; }
    // Raised when a layer's current state is entered (a play, or a cross-fade's end): the layer, the
    // state it leaves and the state it enters, by name (empty for none; equal when a state restarts).
    Delegate<int, const std::string&, const std::string&> layerStateChanged;
    const Quaternion& deltaRotation() const { return deltaRotation_; }
    Vector3 velocity() const;

    // IK goals of the IK pass. Weights go back to 0 at the start of each pass. With a skeleton (a
    // sibling IHumanoidAvatar) each pass starts with the goals at the animated hands and feet and
    // ends by solving them on the bones; without one the goals are only recorded.
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return ik_[Goal(goal)].position; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return ik_[Goal(goal)].positionWeight; }
    Quaternion GetIKRotation(AvatarIKGoal goal) const { return ik_[Goal(goal)].rotation; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return ik_[Goal(goal)].rotationWeight; }
    void SetLookAtPosition(const Vector3& position);
    void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                         float clampWeight = 0.5f);
    const LookAtRecord& lookAt() const { return lookAt_; }
    // The skeleton's bone, or null without a skeleton.
    Transform* GetBoneTransform(HumanBodyBones bone) const;
    // The hips' position; setting it in the IK pass moves the body before the limbs are solved.
    Vector3 bodyPosition() const;
    void set_bodyPosition(const Vector3& position);
    // How many IK passes have run (one per frame with an IK layer).
    int ikPassCount() const { return ikPassCount_; }

    // One animation step of deltaTime seconds (scaled by speed); the animation system calls it.
    void Tick(float deltaTime);

    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Playback {
        int state = -1;
        float time = 0;      // normalised
        bool fresh = false;  // just begun: events at its start time still fire
    };
    enum class RequestKind { None, Play, CrossFade };
    struct Request {
        RequestKind kind = RequestKind::None;
        int state = -1;
        float time = kNoTime;  // normalised, or seconds when timeInSeconds
        bool timeInSeconds = false;
        float duration = 0;
        bool fixedDuration = false;
    };
    struct LayerRuntime {
        Playback current, next;
        bool inTransition = false;
        float transitionElapsed = 0;   // seconds
        float transitionDuration = 0;  // seconds
        float weight = 1;
        bool enterPending = false;
        Request request;
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
        std::vector<std::shared_ptr<AnimationClip>> clips;                            // per state, resolved
    };
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;
        float velocity = 0;
    };
    struct PendingEvent {
        float at;  // fraction of the step at which it is passed
        AnimationEvent event;
        std::string clip;
    };

    static int Goal(AvatarIKGoal goal);
    void EnsureBound() const;
    void Bind();
    void ResolveClips();
    const AnimatorController* graph() const;
    bool ValidLayer(int layer, const char* operation) const;
    int ParameterIndex(int hash, AnimatorControllerParameterType type, bool forWrite) const;
    int FindStateLayer(int stateHash, int& layer, const char* operation) const;
    void Request_(int stateHash, int layer, const Request& request, const char* operation);
    float StateLength(int layer, int state) const;
    AnimatorStateInfo MakeInfo(int layer, const Playback& playback) const;
    void Enter(int layer, const Playback& p);
    void Exit(int layer, const Playback& p);
    void ApplyRequest(int layer);
    void StartTransition(int layer, int to, float offset, float durationSeconds);
    void CompleteTransition(int layer);
    void RaiseStateChanged(int layer, int from, int to);
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);
    void EvaluateTransitions(int layer, float t0, float t1, bool fresh);
    void Advance(Playback& p, int layer, float step, float& t0, float& t1, std::vector<PendingEvent>& events,
                 Vector3& rootPosition, float& rootYaw, bool& hasPosition, bool& hasYaw);
    void ApplyRootMotion(float deltaTime);
    void RunIKPass();
    IHumanoidAvatar* Avatar() const;

    std::shared_ptr<RuntimeAnimatorController> controller_;
    bool applyRootMotion_ = false;
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;

    // Binding: which controller the runtime state below was built for.
    std::shared_ptr<RuntimeAnimatorController> bound_;
    int boundVersion_ = -1;
    std::vector<LayerRuntime> layers_;
    std::vector<ParameterValue> parameters_;
    mutable std::set<int> warned_;
    // Event methods already reported as having no receiver on this object.
    std::set<std::string> unansweredEvents_;

    Vector3 deltaPosition_;
    Quaternion deltaRotation_;
    float lastDeltaTime_ = 0;
    IKGoalRecord ik_[4];
    LookAtRecord lookAt_;
    bool bodyMoved_ = false;
    Vector3 bodyPosition_;
    int ikPassCount_ = 0;
    bool registered_ = false;
    // The object's avatar components in order, as of the world's components version below.
    struct KnownAvatar {
        Component* component;
        IHumanoidAvatar* avatar;
    };
    mutable std::vector<KnownAvatar> avatars_;
    mutable const World* avatarsWorld_ = nullptr;
    mutable uint64_t avatarsVersion_ = UINT64_MAX;
};

}  // namespace engine
