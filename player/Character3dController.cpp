/*
 * Moves and turns the character from the input axes each frame while nowState is Walk, and passes
 * the other state requests on as animator triggers. Start looks up the controller, animator and
 * weapon child that the remaining methods share. A missing one is logged once there, and later
 * uses test for null, so the rest keeps working.
 */
#include "player/Character3dController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"

using engine::Vector3;

void Character3dController::Start() {
    controller = GetComponent<engine::CharacterController>();
    playAni = GetComponent<engine::Animator>();
    weaponTransform = transform()->Find("weapon sub");
    if (!controller) engine::Log::Error("Character3dController '{0}' has no CharacterController", name());
    if (!playAni) engine::Log::Error("Character3dController '{0}' has no Animator", name());
    if (!weaponTransform)
        engine::Log::Error("Character3dController '{0}' has no child \"weapon sub\"", name());
    movePermit = true;
}

void Character3dController::Update() {
    if (nowState == PlayerState::Walk) Walk();
}

void Character3dController::Walk() {
    if (!movePermit) return;
    float h = engine::Input::GetAxis("Horizontal");
    float v = engine::Input::GetAxis("Vertical");
    // The axes form a vector on the ground plane whose length scales the speed: an axis at 0.5
    // with playerSpeed 2 moves 1 unit per second.
    Vector3 direction(h, 0, v);
    if (controller) controller->Move(direction * (engine::Time::deltaTime() * playerSpeed));
    bool walking = direction != Vector3::zero();
    if (playAni) playAni->SetBool("isWalk", walking);
    // A zero direction has no heading to look along, so the character keeps its last facing when
    // the axes return to rest.
    if (walking) transform()->set_rotation(engine::Quaternion::LookRotation(direction));
}

void Character3dController::ChangeState(PlayerState state) {
    switch (state) {
        case PlayerState::Skill_01:
            if (playAni) playAni->SetTrigger("isSkill_01");
            break;
        case PlayerState::Attack_01:
            if (playAni) playAni->SetTrigger("isAttack_01");
            break;
        case PlayerState::Skill_02:
            if (playAni) playAni->SetTrigger("isSkill_02");
            break;
        // Only this case writes nowState. The others fire a trigger and leave the state alone, so
        // a character already walking still answers the axes.
        case PlayerState::Walk:
            nowState = PlayerState::Walk;
            break;
    }
}

void Character3dController::SetWeaponTag(const char* tag) {
    // Also reached when a tag change arrives before Start has looked up the child.
    if (!weaponTransform) {
        engine::Log::Error("Character3dController '{0}': no weapon to tag \"{1}\"", name(), tag);
        return;
    }
    weaponTransform->gameObject()->set_tag(tag);
}

void Character3dController::changeTag() {
    SetWeaponTag("weapon");
}

void Character3dController::changeBackTag() {
    SetWeaponTag("Untagged");
}

void Character3dController::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("controller", controller);
    v("playAni", playAni);
    v("playerSpeed", playerSpeed);
    v("playerVelocity", playerVelocity);
    v("playerAcceleration", playerAcceleration);
    v("vertSpeed", vertSpeed);
    v("movement", movement);
    v("transforms", transforms);
    v("weaponTransform", weaponTransform);
    v("nowState", nowState);
    v("movePermit", movePermit);
}
