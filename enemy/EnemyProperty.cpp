/*
 * Fills an enemy's statistics from its character definition and reports its death to the manager.
 * Both health changes return early on a dead enemy, so the death is reported only by the change
 * that crosses from alive to dead.
 */
#include "enemy/EnemyProperty.h"

#include "character/AnimatorHandler.h"
#include "data/DataAllCharacter.h"
#include "data/OdinDataCharacter.h"
#include "enemy/SingleEnemyManager.h"
#include "engine/core/GameObject.h"
#include "foundation/GameCommon.h"

engine::Task<> EnemyProperty::Init(SingleEnemyManager* manager) {
    _SingleEnemyManager = manager;
    co_return;
}

void EnemyProperty::HandleBrith() {
    Birth().Forget();
}

engine::Task<> EnemyProperty::Birth() {
    // The component may be destroyed while the definition loads, so this Ref is taken before the
    // wait and tested after it.
    engine::Ref<EnemyProperty> self(this);
    const int id = _SingleEnemyManager ? _SingleEnemyManager->characterID : 0;
    auto config = co_await GrimholdTest::DataAllCharacter::Instance().GetCharacterConfigByID(id);
    // A missing definition leaves the statistics as they were.
    if (!self || !config) co_return;
    InitFromDefinition(config->Prop);
}

void EnemyProperty::AfterChange(bool wasDead) {
    if (!wasDead && isDie() && _SingleEnemyManager) _SingleEnemyManager->HandleDie();
}

void EnemyProperty::ChangeCurrentHP(float count) {
    if (isDie()) return;
    CharacterProperty::ChangeCurrentHP(count);
    // The early return above proves the enemy was alive, hence the constant false.
    AfterChange(false);
}

void EnemyProperty::RecoverCurrentHp(float count) {
    if (isDie()) return;
    CharacterProperty::RecoverCurrentHp(count);
    AfterChange(false);
}

void EnemyProperty::HandleRest() {
    CharacterProperty::HandleRest();
    if (_SingleEnemyManager && _SingleEnemyManager->_AnimatiorHandler)
        _SingleEnemyManager->_AnimatiorHandler->PlayTargetAnimation(GameCommon::LocomotionAniName, false);
}

void EnemyProperty::Fields(engine::FieldVisitor& v) {
    CharacterProperty::Fields(v);
    v("speedNow", speedNow);
    v("hpSliderLocalOffset", hpSliderLocalOffset);
}
