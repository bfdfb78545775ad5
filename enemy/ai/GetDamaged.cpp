/*
 * Plays out a hit on an enemy. FromParms unpacks loosely typed interrupt parameters into a
 * reaction, DoAcceptAttack applies the visible effect, and OnUpdate keeps the reaction alive while
 * its animation holds the enemy. The link between the last two is isPlayerAni: it must be set
 * before an update, or that update ends the reaction.
 */
#include "enemy/ai/GetDamaged.h"

#include <any>

#include "character/AnimatorHandler.h"
#include "character/GrimholdTestCharacterController.h"
#include "data/AcceptAttackConfig.h"
#include "data/AttackConfig.h"
#include "data/OdinDataCharacter.h"
#include "enemy/EnemyAcceptAttack.h"
#include "enemy/SingleEnemyManager.h"
#include "enemy/ai/AiSteer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "foundation/GameCommon.h"

using GrimholdTest::AIBehaviorResult;

GetDamaged::GetDamaged(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt,
                       engine::GameObject* _attacker, AttackConfig* _currentAttack,
                       engine::Collider* _acceptAttackCollider,
                       AcceptAttackConfig* _currentAcceptAttackConfig,
                       const CalculationDamagerResult& _calculationDamagerResult,
                       const engine::Vector3& _hitPos, const engine::Vector3& _hitVelocity)
    : EnemyBehavior(_lifeCycle, currentSiblingInterrupt),
      attacker(_attacker),
      currentAttack(_currentAttack),
      acceptAttackCollider(_acceptAttackCollider),
      calculationDamagerResult(_calculationDamagerResult),
      hitPos(_hitPos),
      hitVelocity(_hitVelocity),
      currentAcceptAttackConfig(_currentAcceptAttackConfig) {}

namespace {
// Reads one optional entry. The type must match exactly, since any_cast does not convert: an int
// stored where a float is asked for yields the fallback.
template <class T>
T Get(const GrimholdTest::AIBehaviorManager::BreakParms& parms, size_t i, T fallback) {
    if (i >= parms.size()) return fallback;
    // The pointer form of any_cast returns null on a mismatch, where the value form would throw.
    const T* value = std::any_cast<T>(&parms[i]);
    return value ? *value : fallback;
}
}  // namespace

std::shared_ptr<GetDamaged> GetDamaged::FromParms(const GrimholdTest::AIBehaviorManager::BreakParms& parms) {
    // The size is checked first because the two casts index entries 0 and 1 directly.
    if (parms.size() < 2 || !std::any_cast<float>(&parms[0]) || !std::any_cast<SiblingInterrupt>(&parms[1])) {
        engine::Log::Error("hit-reaction interrupt without its budget and sibling interrupt");
        return nullptr;
    }
    // Later entries may be left off: with three entries the attacker is read, while the attack,
    // collider, configuration, result and vectors take their fallbacks.
    return std::make_shared<GetDamaged>(
        Get<float>(parms, 0, 0), Get<SiblingInterrupt>(parms, 1, SiblingInterrupt::Common),
        Get<engine::GameObject*>(parms, 2, nullptr), Get<AttackConfig*>(parms, 3, nullptr),
        Get<engine::Collider*>(parms, 4, nullptr), Get<AcceptAttackConfig*>(parms, 5, nullptr),
        Get<CalculationDamagerResult>(parms, 6, {}), Get<engine::Vector3>(parms, 7, {}),
        Get<engine::Vector3>(parms, 8, {}));
}

AIBehaviorResult GetDamaged::OnUpdate(float) {
    // Without a played animation the reaction succeeds at once, even if the enemy is interacting
    // for another reason.
    return isPlayerAni && AiSteer::IsInteracting(*this) ? AIBehaviorResult::Continue
                                                        : AIBehaviorResult::Success;
}

// The hit side and the animation name are worked out from the members hitPos and
// calculationDamagerResult, fixed at construction; the point and velocity arguments serve only the
// shake of a huge enemy.
void GetDamaged::DoAcceptAttack(engine::GameObject* attackerGo, AttackConfig* attack,
                                engine::Collider* collider, AcceptAttackConfig* config,
                                const CalculationDamagerResult&, const engine::Vector3& point,
                                const engine::Vector3& velocity) {
    SingleEnemyManager* enemy = _SingleEnemyManager();
    // A dead enemy gets no shake, animation or push.
    if (!enemy || enemy->IsDie()) return;
    // A huge enemy only shakes: it returns before the animation and the push, so isPlayerAni stays
    // as it was. With no attack given, the shake strength is 0.
    if (enemy->characterConfig && enemy->characterConfig->IsHuge) {
        if (enemy->_EnemyAcceptAttack)
            enemy->_EnemyAcceptAttack->ShockedShock(collider, velocity, point,
                                                    attack ? attack->AttackForce : 0);
        return;
    }
    const Dir_Type side = GameCommon::GetDirTypeByHitPos(enemy->transform(), hitPos);
    const std::string name = AcceptAttackConfig::GetAniName(config, attack, calculationDamagerResult, side);
    // No name means no animation and an unset flag, but the push below is still applied.
    if (!name.empty()) {
        if (auto* handler = _AnimatiorHandler()) handler->PlayTargetAnimation(name, true);
        isPlayerAni = true;
        engine::Log::Message("播放了受击动画：" + name);
    }
    // The push needs both the attack, for its force and direction setting, and the attacker, whose
    // transform is passed along.
    if (auto* controller = _GrimholdController())
        if (attack && attackerGo)
            controller->SetForceMove(attack->AttackForce, attackerGo->transform(), attack->AttackForceDir);
}

void GetDamaged::ShockedShock(engine::Collider* collider, const engine::Vector3& direction,
                              const engine::Vector3& point, float strength) {
    SingleEnemyManager* enemy = _SingleEnemyManager();
    // Does nothing when the enemy or its hit receiver is absent.
    if (enemy && enemy->_EnemyAcceptAttack)
        enemy->_EnemyAcceptAttack->ShockedShock(collider, direction, point, strength);
}

float GetDamaged::GetHitForce(float strength, float mass) {
    // Forwarded so that reaction and hit receiver share one formula.
    return EnemyAcceptAttack::GetHitForce(strength, mass);
}
