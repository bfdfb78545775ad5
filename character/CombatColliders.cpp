/*
 * Implements the small components that link a character's combat volumes to their owner. Init
 * stores the owner, and the guard and parry volumes are also switched off there, so they take
 * effect only between an enable and a disable call. The execution volume has no switch here and
 * instead records a point.
 */
#include "character/CharacterManger.h"
#include "character/ColliderHelp.h"
#include "character/DefenseColliderHelp.h"
#include "character/ExecuteColliderHelp.h"
#include "character/ParryColliderHelp.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

// Does not look for the collider: the reference must already be bound, or the volume is not
// switched off here.
void DefenseColliderHelp::Init(CharacterManger* _user) {
    user = _user;
    DisEnableCollider();
}
void DefenseColliderHelp::EnableCollider() {
    if (collider) collider->set_enabled(true);
}
void DefenseColliderHelp::DisEnableCollider() {
    if (collider) collider->set_enabled(false);
}
void DefenseColliderHelp::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("user", user);
    v("collider", collider);
}

// Leaves the collider's enabled state as it was, unlike the Init of the guard and parry volumes.
void ExecuteColliderHelp::Init(CharacterManger* _user, engine::Transform* _transform) {
    user = _user;
    ExecutePoint = _transform;
}
void ExecuteColliderHelp::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("user", user);
    v("collider", collider);
    v("ExecutePoint", ExecutePoint);
}

void ParryColliderHelp::Init(CharacterManger* _user) {
    user = _user;
    DisableCollider();
}
void ParryColliderHelp::EnableCollider() {
    if (parryCollider) parryCollider->set_enabled(true);
}
void ParryColliderHelp::DisableCollider() {
    if (parryCollider) parryCollider->set_enabled(false);
}
void ParryColliderHelp::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("user", user);
    v("parryCollider", parryCollider);
}

// Replaces a previously set _Collider with the one on this object. _characterManger is not filled
// here and has to be set elsewhere.
void ColliderHelp::Awake() {
    _Collider = GetComponent<engine::Collider>();
}
void ColliderHelp::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("_characterManger", _characterManger);
    v("_Collider", _Collider);
}
