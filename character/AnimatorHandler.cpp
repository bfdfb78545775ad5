/*
 * Plays animations on the base, up-body and lower-body layers and tracks what must be undone when
 * one is replaced. Animation events open an effect and register a closer for it under a name, in a
 * table and an ordered list kept per layer. PlayTargetAnimation runs closers before it starts the
 * next animation, then sets the layer's interaction flag. Init supplies the parameter hashes that
 * these flags are read and written with, so it belongs before the first play.
 */
#include "character/AnimatorHandler.h"

#include "character/AnimationMotionLink.h"
#include "character/RangeDetection.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/GameCommon.h"

using engine::Log;

namespace {
// Layer 0 is the "Default" layer of the project settings.
constexpr int DefaultLayer = 0;
}  // namespace

AnimatorHandler::AnimatorHandler() = default;
AnimatorHandler::~AnimatorHandler() = default;

// Without an animator the flag reads false and the setter does nothing; the other two layers'
// pairs work the same way.
bool AnimatorHandler::isInteracting_Base() const {
    return anim && anim->GetBool(isInteracting_BaseHash);
}
void AnimatorHandler::set_isInteracting_Base(bool value) {
    if (anim) anim->SetBool(isInteracting_BaseHash, value);
}
bool AnimatorHandler::isInteracting_UpBody() const {
    return anim && anim->GetBool(isInteracting_UpBodyHash);
}
void AnimatorHandler::set_isInteracting_UpBody(bool value) {
    if (anim) anim->SetBool(isInteracting_UpBodyHash, value);
}
bool AnimatorHandler::isInteracting_LowerBody() const {
    return anim && anim->GetBool(isInteracting_LowerBodyHash);
}
void AnimatorHandler::set_isInteracting_LowerBody(bool value) {
    if (anim) anim->SetBool(isInteracting_LowerBodyHash, value);
}

// Hashes the names once, so the interaction flags need no string lookup per access. The strings
// must match the animator's parameter names exactly.
void AnimatorHandler::Init() {
    using engine::Animator;
    verticalHash = Animator::StringToHash("Vertical");
    horziontalHash = Animator::StringToHash("Horizontal");
    isInAirHash = Animator::StringToHash("isInAir");
    leftFootAnimCurveName = Animator::StringToHash("LeftFootCurve");
    rightFootAnimCurveName = Animator::StringToHash("RightFootCurve");
    leftFootAnimAngleOffsetName = Animator::StringToHash("LeftFootAngleY");
    rightFootAnimAngleOffsetName = Animator::StringToHash("RightFootAngleY");
    isInteracting_BaseHash = Animator::StringToHash("isInteracting_Base");
    isInteracting_LowerBodyHash = Animator::StringToHash("isInteracting_LowerBody");
    isInteracting_UpBodyHash = Animator::StringToHash("isInteracting_UpBody");
}

// The shorter overloads all end in the seven-argument one. Here isInteracting also decides root
// motion, so an interacting action moves the body by its animation and a plain one does not.
void AnimatorHandler::PlayTargetAnimation(const std::string& targetAni, int layer, bool isInteracting,
                                          float duration) {
    PlayTargetAnimation(targetAni, layer, isInteracting, isInteracting, true, duration, false);
}

void AnimatorHandler::PlayTargetAnimation(const std::string& targetAni, int layer, bool isInteracting) {
    PlayTargetAnimation(targetAni, layer, isInteracting, isInteracting, true, normalizedTransitionDuration,
                        false);
}

// The type of the second argument picks the overload: an int is a layer, a bool is the interaction
// flag on the base layer.
void AnimatorHandler::PlayTargetAnimation(const std::string& targetAni, bool isInteracting) {
    PlayTargetAnimation(targetAni, GameCommon::BaseAniLayer, isInteracting, isInteracting, true,
                        normalizedTransitionDuration, false);
}

// Separates root motion from the interaction flag, for an action that needs one without the other,
// and can start the state without a cross-fade.
void AnimatorHandler::PlayTargetAnimation(const std::string& targetAni, bool isInteracting,
                                          bool isApplyMotion, bool hasTransition) {
    PlayTargetAnimation(targetAni, GameCommon::BaseAniLayer, isInteracting, isApplyMotion, hasTransition,
                        normalizedTransitionDuration, false);
}

void AnimatorHandler::PlayTargetAnimation(const std::string& targetAni, bool isInteracting,
                                          bool isFullApplyMotorIgnoreGround) {
    PlayTargetAnimation(targetAni, GameCommon::BaseAniLayer, isInteracting, isInteracting, true,
                        normalizedTransitionDuration, isFullApplyMotorIgnoreGround);
}

// The order matters: closers of the old action run first, then the flag, weight and root motion
// are set for the new one. The other way round, a closer could undo what the new action has just
// set up.
void AnimatorHandler::PlayTargetAnimation(const std::string& targetAni, int layer, bool isInteracting,
                                          bool isApplyMotion, bool hasTransition, float duration,
                                          bool /*isFullApplyMotorIgnoreGround*/) {
    // No state would end an action without a name (and its interaction flag would stay set).
    if (targetAni.empty()) return;
    // Has to come before the plain null test, which a destroyed animator fails too. A destroyed
    // one is reported once, whereas one that was never set is an error at each call.
    if (anim.expired()) {
        // Destroyed on its own: the character goes on unanimated.
        if (!animatorLossWarned_)
            Log::Warning(
                "AnimatorHandler on {0}: its animator was destroyed; animations are no longer played",
                gameObject()->name());
        animatorLossWarned_ = true;
        return;
    }
    if (!anim) {
        Log::Error("AnimatorHandler on {0} has no animator: cannot play {1}", gameObject()->name(),
                   targetAni);
        return;
    }
    // A base-layer action takes over the whole body: the other layers are faded out by weight and
    // the closer passes of all three layers run. Only the base interaction flag is written.
    if (layer == GameCommon::BaseAniLayer) {
        anim->SetLayerWeight(GameCommon::UpBodyAniLayer, 0);
        anim->SetLayerWeight(GameCommon::LowerBodyAniLayer, 0);
        DoResidueAnimActionsBaseLayer();
        DoResidueAnimActionsUpBodyLayer();
        DoResidueAnimActionsLowerBodyLayer();
        set_isInteracting_Base(isInteracting);
    } else if (layer == GameCommon::LowerBodyAniLayer) {
        // Reads the flag before the next line overwrites it. Closers run here only when one
        // interacting action replaces another; a play with isInteracting false leaves the list
        // waiting.
        if (isInteracting_LowerBody() && isInteracting) DoResidueAnimActionsLowerBodyLayer();
        set_isInteracting_LowerBody(isInteracting);
    } else if (layer == GameCommon::UpBodyAniLayer) {
        if (isInteracting_UpBody() && isInteracting) DoResidueAnimActionsUpBodyLayer();
        set_isInteracting_UpBody(isInteracting);
    }
    // A closer may have destroyed the animator's object.
    if (!anim) return;
    // Taken after the closers, which may have changed the state. If the target is already current,
    // it is restarted from 0 instead of being cross-faded into itself.
    const bool alreadyCurrent = anim->GetCurrentAnimatorStateInfo(layer).IsName(targetAni);
    // An earlier base-layer action may have set this weight to 0, which would leave the animation
    // without visible effect.
    anim->SetLayerWeight(layer, 1);
    // Applies to the whole animator, so the latest play on whichever layer decides.
    anim->set_applyRootMotion(isApplyMotion);
    if (hasTransition && !alreadyCurrent)
        anim->CrossFade(targetAni, duration, layer);
    else
        anim->Play(targetAni, layer, 0);
    currentAniName = targetAni;
    currentLayer = layer;
}

// The key is part of the closer's name, so "DisableCollider_A" and "DisableCollider_B" are tracked
// apart. The lambda copies the key because it runs long after this call has returned.
void AnimatorHandler::EnableCollider(const std::string& key) {
    if (auto* rd = gameObject()->GetComponent<RangeDetection>()) rd->DMSwitch(key, true);
    AddAnimationHandleAction("DisableCollider_" + key,
                             ResidueAction::Capture([this, key] { DisableCollider(key); }),
                             GameCommon::BaseAniLayer);
}

// Runs at the event and again as a closer, since base-layer closers are not removed; whatever is
// done here must bear repeating.
void AnimatorHandler::DisableCollider(const std::string& key) {
    if (auto* rd = gameObject()->GetComponent<RangeDetection>()) rd->DMSwitch(key, false);
    RemoveAnimationHandle("DisableCollider_" + key, GameCommon::BaseAniLayer);
}

void AnimatorHandler::EnableCombo() {
    AddAnimationHandleAction("DisableCombo", &AnimatorHandler::DisableCombo, GameCommon::BaseAniLayer);
}
void AnimatorHandler::DisableCombo() {
    RemoveAnimationHandle("DisableCombo", GameCommon::BaseAniLayer);
}

void AnimatorHandler::EnableInvincibility() {
    AddAnimationHandleAction("DisableInvincibility", &AnimatorHandler::DisableInvincibility,
                             GameCommon::BaseAniLayer);
}
void AnimatorHandler::DisableInvincibility() {
    RemoveAnimationHandle("DisableInvincibility", GameCommon::BaseAniLayer);
}

// The parry plays on the up-body layer: an up-body or base-layer action that cuts it short (a bow
// draw, say) must still close the window, or the character would parry every later blow.
void AnimatorHandler::EnableParry() {
    AddAnimationHandleAction("DisableParry", &AnimatorHandler::DisableParry, GameCommon::UpBodyAniLayer);
}
void AnimatorHandler::DisableParry() {
    RemoveAnimationHandle("DisableParry", GameCommon::UpBodyAniLayer);
}

void AnimatorHandler::CanRotate() {
    RemoveAnimationHandle("CanRotate", GameCommon::BaseAniLayer);
}
// The pair is reversed compared with the Enable methods: stopping is the state to be undone, so
// CanRotate is the closer. StopMove and CanMove follow the same pattern.
void AnimatorHandler::StopRotate() {
    AddAnimationHandleAction("CanRotate", &AnimatorHandler::CanRotate, GameCommon::BaseAniLayer);
}

void AnimatorHandler::CanMove() {
    RemoveAnimationHandle("CanMove", GameCommon::BaseAniLayer);
}
void AnimatorHandler::StopMove() {
    AddAnimationHandleAction("CanMove", &AnimatorHandler::CanMove, GameCommon::BaseAniLayer);
}

void AnimatorHandler::SetHoldArrowPower(int /*power*/) {
    AddAnimationHandleAction("ReSetHoldArrowPower", &AnimatorHandler::ReSetHoldArrowPower,
                             GameCommon::BaseAniLayer);
}
void AnimatorHandler::ReSetHoldArrowPower() {
    RemoveAnimationHandle("ReSetHoldArrowPower", GameCommon::BaseAniLayer);
}

void AnimatorHandler::CanMoveAndRotate() {
    CanMove();
    CanRotate();
}
void AnimatorHandler::StopMoveAndRotate() {
    StopMove();
    StopRotate();
}

engine::Task<> AnimatorHandler::TakeArrowFromPool() {
    // On the up-body layer the closer runs when another up-body action interrupts this one, and at
    // the next base-layer action as well.
    AddAnimationHandleAction("ClearArrowAndAimState", &AnimatorHandler::ClearArrowAndAimState,
                             GameCommon::UpBodyAniLayer);
    co_return;
}
// Event entry without a return value; the task is let go, not awaited.
void AnimatorHandler::TakeArrowFromPoolEvent() {
    TakeArrowFromPool().Forget();
}
void AnimatorHandler::ClearArrowAndAimState() {
    RemoveAnimationHandle("ClearArrowAndAimState", GameCommon::UpBodyAniLayer);
}

void AnimatorHandler::ChangeInterval(int interval) {
    currentInterval = interval;
}

void AnimatorHandler::SetRotationSharpness(float speed) {
    if (auto* link = MotionLink()) link->SetRotationSharpness(speed);
    // Registered even if no link was found; ResetRotationSharpness checks for the link again.
    AddAnimationHandleAction("ResetRotationSharpness", &AnimatorHandler::ResetRotationSharpness,
                             GameCommon::BaseAniLayer);
    Log::Message("SetRotationSharpness");
}
void AnimatorHandler::ResetRotationSharpness() {
    Log::Message("ResetRotationSharpness");
    if (auto* link = MotionLink()) link->ReSetRotationSharpness();
    RemoveAnimationHandle("ResetRotationSharpness", GameCommon::BaseAniLayer);
}

// Registers no closer, so the next animation does not revert it.
void AnimatorHandler::SetBodyDie() {
    Log::Message("SetBodyDie");
    // The search can return this object's own body too; the test keeps the character's own layer
    // unchanged while the child bodies move to the default one.
    for (auto* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>(true))
        if (body->gameObject() != gameObject()) body->gameObject()->set_layer(DefaultLayer);
    if (auto* own = gameObject()->GetComponent<engine::Rigidbody>()) {
        // The character's own body stops reacting to forces and gravity, so physics no longer
        // moves the root.
        own->set_isKinematic(true);
        own->useGravity = false;
    }
}

void AnimatorHandler::HandlerFullRootMotion() {
    if (auto* link = MotionLink()) link->EnterFullRootMotion();
    // The closer's name differs from the method's. Only the match with the string in
    // CancelFullRootMotion counts, so change both together.
    AddAnimationHandleAction("CancelHandlerAirMovementByAni", &AnimatorHandler::CancelFullRootMotion,
                             GameCommon::BaseAniLayer);
}
void AnimatorHandler::CancelFullRootMotion() {
    if (auto* link = MotionLink()) link->LeaveFullRootMotion();
    RemoveAnimationHandle("CancelHandlerAirMovementByAni", GameCommon::BaseAniLayer);
}

void AnimatorHandler::OpenTrail(const std::string& ID) {
    AddAnimationHandleAction("CloseTrail_" + ID, ResidueAction::Capture([this, ID] { CloseTrail(ID); }),
                             GameCommon::BaseAniLayer);
}
void AnimatorHandler::CloseTrail(const std::string& ID) {
    RemoveAnimationHandle("CloseTrail_" + ID, GameCommon::BaseAniLayer);
}

void AnimatorHandler::SetAnimatorSpeed(float speed) {
    if (anim) anim->set_speed(speed);
}

void AnimatorHandler::SetBool(const std::string& name, bool value) {
    if (anim) anim->SetBool(name, value);
}
void AnimatorHandler::SetTrigger(const std::string& name) {
    if (anim) anim->SetTrigger(name);
}

// Both inputs are scaled alike: vertical 1 and horizontal -0.5 with mul 0.5 write 0.5 and -0.25.
void AnimatorHandler::UpdateAnimatorValuesVH(float vertical, float horizontal, float mul) {
    if (!anim) return;
    anim->SetFloat("Vertical", vertical * mul);
    anim->SetFloat("Horizontal", horizontal * mul);
}

// Each call clears the flag of its own layer, so all three are needed. The base layer comes last
// because playing on a layer raises its weight to 1 and the base-layer play then sets the other
// two back to 0.
void AnimatorHandler::BackToLocomotion() {
    PlayTargetAnimation(GameCommon::EmptyLayerAniName, GameCommon::UpBodyAniLayer, false);
    PlayTargetAnimation(GameCommon::EmptyLayerAniName, GameCommon::LowerBodyAniLayer, false);
    PlayTargetAnimation(GameCommon::LocomotionAniName, GameCommon::BaseAniLayer, false);
    currentAnimatorMoveState = LockMoveState::Idle;
}

// On the up-body and lower-body layers this clears the flag but runs no closers; on the base layer
// it runs them, as each base-layer play does.
void AnimatorHandler::BackToEmptyByLayer(int layer) {
    PlayTargetAnimation(GameCommon::EmptyLayerAniName, layer, false);
}

// The table keeps the latest action per name, which RemoveAnimationHandle needs for its lookup,
// while the list gives the order of running. An unknown layer is ignored and gets no closer.
void AnimatorHandler::AddAnimationHandleAction(const std::string& name, ResidueAction action, int layer) {
    std::map<std::string, ResidueAction>* table = nullptr;
    std::vector<ResidueAction>* list = nullptr;
    if (layer == GameCommon::BaseAniLayer) {
        table = &ResidueAnimActionsBaseLayer;
        list = &ResidueAnimActionsBaseLayerList;
    } else if (layer == GameCommon::UpBodyAniLayer) {
        table = &ResidueAnimActionsUpBodyLayer;
        list = &ResidueAnimActionsUpBodyLayerList;
    } else if (layer == GameCommon::LowerBodyAniLayer) {
        table = &ResidueAnimActionsLowerBodyLayer;
        list = &ResidueAnimActionsLowerBodyLayerList;
    } else {
        return;
    }
    (*table)[name] = action;
    // An equal action already in the list keeps its place, so two EnableCombo events within one
    // action leave a single DisableCombo.
    for (const auto& a : *list)
        if (a == action) return;
    list->push_back(std::move(action));
}

// The stored action captures this handler; it lives in the handler's own tables and must not be
// handed to anything that outlives it.
void AnimatorHandler::AddAnimationHandleAction(const std::string& name, void (AnimatorHandler::*method)(),
                                               int layer) {
    // Keyed by the closer's name as well: one method serves one closer name here.
    AddAnimationHandleAction(name, ResidueAction::Method(this, name, [this, method] { (this->*method)(); }),
                             layer);
}

// Only the list entry goes; the table entry stays, so a second removal finds no match and changes
// nothing.
void AnimatorHandler::RemoveAnimationHandle(const std::string& key, int layer) {
    auto removeFrom = [&key](std::map<std::string, ResidueAction>& table, std::vector<ResidueAction>& list) {
        auto it = table.find(key);
        if (it == table.end()) return;
        for (auto a = list.begin(); a != list.end(); ++a)
            if (*a == it->second) {
                // Erasing invalidates the iterator, so the search has to end here.
                list.erase(a);
                return;
            }
    };
    if (layer == GameCommon::UpBodyAniLayer)
        removeFrom(ResidueAnimActionsUpBodyLayer, ResidueAnimActionsUpBodyLayerList);
    else if (layer == GameCommon::LowerBodyAniLayer)
        removeFrom(ResidueAnimActionsLowerBodyLayer, ResidueAnimActionsLowerBodyLayerList);
    // Base layer: kept on purpose; the closer runs again at the next base-layer action.
}

void AnimatorHandler::RunClosers(std::vector<ResidueAction>& list) {
    // A closer may add to or remove from the list while it runs: walk by index against the
    // current length and copy each action before calling it.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The copy keeps the callable alive if the closer erases its own entry or the list
        // reallocates during the call.
        ResidueAction action = list[i];
        if (action) action();
    }
    // Emptied only after the walk, so a closer added meanwhile is dropped with the rest and does
    // not carry over to the next action.
    list.clear();
}

void AnimatorHandler::DoResidueAnimActionsBaseLayer() {
    RunClosers(ResidueAnimActionsBaseLayerList);
}
void AnimatorHandler::DoResidueAnimActionsUpBodyLayer() {
    RunClosers(ResidueAnimActionsUpBodyLayerList);
}
void AnimatorHandler::DoResidueAnimActionsLowerBodyLayer() {
    RunClosers(ResidueAnimActionsLowerBodyLayerList);
}

// Up-body actions do not count: they leave the legs, and so the body's movement, to the
// controller. The answer comes from the flags, not from the animator's root motion setting.
bool AnimatorHandler::IsApplyRootMotion() const {
    return isInteracting_Base() || isInteracting_LowerBody();
}

// False without an animator, and false once a state other than the last one requested is current
// on that layer.
bool AnimatorHandler::CheckIsCurrentAni() const {
    return anim && anim->GetCurrentAnimatorStateInfo(currentLayer).IsName(currentAniName);
}

void AnimatorHandler::SetArrowHandOverride(engine::Transform* tf, float multiplyNum) {
    if (!tf) return;
    // Only the offset is scaled, the rotation is not: a multiplier of 0.01 gives (0.856, 0.073,
    // -0.139).
    tf->set_localPosition(engine::Vector3(85.6f, 7.3f, -13.9f) * multiplyNum);
    tf->set_localRotation(engine::Quaternion(0.7053063f, -0.2891305f, 0.594964f, -0.2548813f));
}

// Looked up at each call, so a controller added later is found; the result may be null and callers
// must test it.
AnimationMotionLink* AnimatorHandler::MotionLink() const {
    return gameObject()->GetComponent<AnimationMotionLink>();
}

// The closer tables and lists are not visited: they hold callables bound to this instance.
void AnimatorHandler::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("verticalHash", verticalHash);
    v("horziontalHash", horziontalHash);
    v("isInAirHash", isInAirHash);
    v("isInit", isInit);
    v("leftFootAnimCurveName", leftFootAnimCurveName);
    v("rightFootAnimCurveName", rightFootAnimCurveName);
    v("leftFootAnimAngleOffsetName", leftFootAnimAngleOffsetName);
    v("rightFootAnimAngleOffsetName", rightFootAnimAngleOffsetName);
    v("isInteracting_BaseHash", isInteracting_BaseHash);
    v("isInteracting_LowerBodyHash", isInteracting_LowerBodyHash);
    v("isInteracting_UpBodyHash", isInteracting_UpBodyHash);
    v("anim", anim);
    v("currentAniName", currentAniName);
    v("currentLayer", currentLayer);
    v("currentInterval", currentInterval);
    v("currentAnimatorMoveState", currentAnimatorMoveState);
}
