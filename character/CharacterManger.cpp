/*
 * Gives a character's other components one place to reach its animation state, buffs, combat
 * volumes and support points. Queries about the current action are passed on to the animator
 * handler or the buff manager, and answer false when that component is not bound. GetHelp fills
 * the collider and look-at references from fixed child paths, so it has to run before anything
 * relies on them. The two position setters move marker transforms that GetHelp does not look up.
 */
#include "character/CharacterManger.h"

#include "character/AnimatorHandler.h"
#include "character/BuffManager.h"
#include "character/DefenseColliderHelp.h"
#include "character/ExecuteColliderHelp.h"
#include "character/GrimTestHitReactionTrigger.h"
#include "character/SetBodyPartParent.h"
#include "data/InventoryItem.h"
#include "data/OdinDataCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

// Defaulted here rather than in the header, which only forward-declares the classes its Ref and
// shared_ptr members point to; the includes above supply their definitions.
CharacterManger::CharacterManger() = default;
CharacterManger::~CharacterManger() = default;

// Does nothing by default, so a subclass without input state need not override it.
void CharacterManger::ResetInputHandleState(const PlayerCharacterInputs& /*input*/) {}

bool CharacterManger::isInteracting_Base() const {
    return _AnimatiorHandler && _AnimatiorHandler->isInteracting_Base();
}
bool CharacterManger::isInteracting_UpBody() const {
    return _AnimatiorHandler && _AnimatiorHandler->isInteracting_UpBody();
}
bool CharacterManger::isInteracting_LowerBody() const {
    return _AnimatiorHandler && _AnimatiorHandler->isInteracting_LowerBody();
}

// Depends on one buff id, InterruptibleBuffId (6001): adding or removing that buff opens or closes
// the window for interrupting.
bool CharacterManger::CanInterruptCurrentAction() const {
    return _BuffManager && _BuffManager->HasBuff(InterruptibleBuffId);
}

namespace {

// Logs a missing child and returns null instead of stopping, so one bad path does not keep the
// caller from binding the rest.
engine::Transform* Child(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    if (!t) engine::Log::Error("{0}: child \"{1}\" is missing", root->gameObject()->name(), path);
    return t;
}

// typeName is used only in the log text and must be kept in step with T by hand.
template <class T>
T* ChildComponent(engine::Transform* root, const char* path, const char* typeName) {
    engine::Transform* t = Child(root, path);
    // Child has already logged the missing path, so a second message here would be noise.
    if (!t) return nullptr;
    T* c = t->gameObject()->GetComponent<T>();
    if (!c) engine::Log::Error("{0}: child \"{1}\" has no {2}", root->gameObject()->name(), path, typeName);
    return c;
}

}  // namespace

// Each assignment replaces what the field held, so a failed lookup leaves null even where a
// reference had been set before.
void CharacterManger::GetHelp() {
    engine::Transform* root = transform();
    backStabCollider =
        ChildComponent<ExecuteColliderHelp>(root, "CombatColliders/BackStab", "ExecuteColliderHelp");
    defenseCollider =
        ChildComponent<DefenseColliderHelp>(root, "CombatColliders/Defense", "DefenseColliderHelp");
    executeCollider =
        ChildComponent<ExecuteColliderHelp>(root, "CombatColliders/Execute", "ExecuteColliderHelp");
    lockOnTarget = Child(root, "SupportPos/LockOnTarget");
    eyesTransform = Child(root, "SupportPos/EyesTransform");
    // Comes after the lookups, so the paths above are resolved before SetParent changes the
    // hierarchy. The component is optional and its absence is not logged.
    if (auto* parts = gameObject()->GetComponent<SetBodyPartParent>()) parts->SetParent();
}

// Moves the marker transform, not backStabCollider itself; without a marker the call is ignored.
void CharacterManger::ChangeBackStabColliderPos(const engine::Vector3& pos) {
    if (BackStabPosEnemyPos) BackStabPosEnemyPos->set_position(pos);
}

void CharacterManger::ChangeExecuteEnemyPos(const engine::Vector3& pos) {
    if (ExecuteEnemyPos) ExecuteEnemyPos->set_position(pos);
}

// Visits the base fields first. The keys repeat the members' exact spelling, so a corrected
// spelling would be a different key to a visitor that matches by name. CurrUsingItem is not
// visited.
void CharacterManger::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("characterID", characterID);
    v("characterConfig", characterConfig);
    v("canBeParry", canBeParry);
    v("canBeBackStab", canBeBackStab);
    v("isParrying", isParrying);
    v("isDefense", isDefense);
    v("isThrowWeapon", isThrowWeapon);
    v("lockOnFlag", lockOnFlag);
    v("breakDefenseAnimLength", breakDefenseAnimLength);
    v("_BuffManager", _BuffManager);
    v("_FbbikHeadEffector", _FbbikHeadEffector);
    v("executeRayCastStartTransform", executeRayCastStartTransform);
    v("_GrimTestHitReactionTrigger", _GrimTestHitReactionTrigger);
    v("_FullBodyBipedIK", _FullBodyBipedIK);
    v("_AimController", _AimController);
    v("_AimTarget", _AimTarget);
    v("executeCollider", executeCollider);
    v("backStabCollider", backStabCollider);
    v("defenseCollider", defenseCollider);
    v("ExecuteEnemyPos", ExecuteEnemyPos);
    v("BackStabPosEnemyPos", BackStabPosEnemyPos);
    v("lockOnTarget", lockOnTarget);
    v("eyesTransform", eyesTransform);
    v("_AnimatiorHandler", _AnimatiorHandler);
}
