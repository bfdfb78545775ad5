/*
 * Holds the state, tunables and references of the character, with small parameterless wrappers
 * around ChangeState and the weapon tag. Nothing moves at first: nowState begins as Skill_01 and
 * movePermit as false. Start has to grant the permit and a call has to enter Walk before Update
 * does any work.
 */
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class CharacterController;
}  // namespace engine

// A walk-and-trigger test character on the engine's move-and-slide controller: walks from the
// movement axes while in Walk, and otherwise only fires the animator triggers of its skills.
class Character3dController : public engine::Behaviour {
public:
    // EnumRange below returns the first and last of these values, 0 and 3, so a state added
    // outside that span has to be reflected there too.
    enum class PlayerState : int { Skill_01 = 0, Walk = 1, Attack_01 = 2, Skill_02 = 3 };

    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::Animator> playAni;
    float playerSpeed = 2;
    engine::Vector3 playerVelocity;
    float playerAcceleration = 0;
    float vertSpeed = 0;
    engine::Vector3 movement = engine::Vector3::zero();
    std::vector<engine::Ref<engine::Transform>> transforms;
    engine::Ref<engine::Transform> weaponTransform;
    PlayerState nowState = PlayerState::Skill_01;
    bool movePermit = false;

    void Start() override;
    void Update() override;

    void ChangeState(PlayerState state);
    void ChangeToSkill_01() { ChangeState(PlayerState::Skill_01); }
    void ChangeToAttack_01() { ChangeState(PlayerState::Attack_01); }
    void ChangeToSkill_02() { ChangeState(PlayerState::Skill_02); }
    void ChangeToWalk() { ChangeState(PlayerState::Walk); }
    // Same effect as ChangeToWalk; both names lead to the one state change.
    void WalkFunction() { ChangeState(PlayerState::Walk); }
    void changeTag();
    void changeBackTag();

    void Fields(engine::FieldVisitor& v) override;

private:
    void Walk();
    void SetWeaponTag(const char* tag);
};

constexpr std::pair<Character3dController::PlayerState, Character3dController::PlayerState> EnumRange(
    Character3dController::PlayerState) {
    return {Character3dController::PlayerState::Skill_01, Character3dController::PlayerState::Skill_02};
}
