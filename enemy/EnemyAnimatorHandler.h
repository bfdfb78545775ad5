/*
 * Overrides the base's animation events for an enemy and adds a few of its own. Some events have
 * empty bodies and so no effect here, and the two coroutine events that spawn something get plain
 * void wrappers.
 */
#pragma once
#include "character/AnimatorHandler.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

class SingleEnemyManager;

// The enemy's animation events: each does the base's bookkeeping, then writes the enemy's buffs,
// statistics, controller or attacker.
class EnemyAnimatorHandler : public AnimatorHandler {
public:
    static constexpr const char* ArrowPath = "Assets/AB/CommonPrefabs/Item/WoodArrow.prefab";

    engine::Ref<SingleEnemyManager> _SingleEnemyManager;
    int isWalkHash = 0;

    using AnimatorHandler::Init;
    // Shares its name with the base's Init, which it would hide without the using line above.
    void Init(SingleEnemyManager* singleEnemyManager);

    void EnableCombo() override;
    void DisableCombo() override;
    void EnableInvincibility() override;
    void DisableInvincibility() override;
    // An empty override also keeps the base's own body from running.
    void OpenShotFlag() override {}
    void EnableParry() override {}
    void DisableParry() override {}
    void CanRotate() override;
    void StopRotate() override;
    void HandleUsingItem() override;
    void HandleBeExecuteEvent() override;
    void CanMove() override;
    void StopMove() override;
    void SetHoldArrowPower(int power) override;
    void ReSetHoldArrowPower() override;
    void ResetCanBeParry() override;
    void HandleAfterShotArrow() override;
    void HandleAfterParry() override {}
    void ThrowWeapon() override {}
    void SetBodyDie() override;
    // Replaces the base's arrow event: one arrow in the hand at most.
    engine::Task<> TakeArrowFromPool() override;
    engine::Task<> FireFlyProp();
    void FireFlyPropEvent() { FireFlyProp().Forget(); }
    // Forget lets the call return without waiting, so the caller cannot tell when, or whether, the
    // arrow arrives.
    void TakeArrowFromPoolEnemyEvent() { TakeArrowFromPool().Forget(); }
    engine::Task<> SetAnimatorEnable(bool Enable);

    void Fields(engine::FieldVisitor& v) override;
};
