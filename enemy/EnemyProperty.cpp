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
    engine::Ref<EnemyProperty> self(this);
    const int id = _SingleEnemyManager ? _SingleEnemyManager->characterID : 0;
    auto config = co_await GrimholdTest::DataAllCharacter::Instance().GetCharacterConfigByID(id);
    if (!self || !config) co_return;
    const auto& p = config->Prop;
    InitHp(PropFloat(static_cast<float>(p.MaxHealth), 0));
    InitStamina(PropFloat(static_cast<float>(p.MaxStamina), 0));
    PhysicalAttack = PropFloat(p.PhysicalAttack, 0);
    JinPropInt = PropInt(p.Jin, 0);
    JinPropIntDef = PropInt(p.JinDefense, 0);
    MuPropInt = PropInt(p.Mu, 0);
    ShuiPropInt = PropInt(p.Shui, 0);
    ShuiPropIntDef = PropInt(p.ShuiDefense, 0);
    HuoPropInt = PropInt(p.Huo, 0);
    HuoPropIntDef = PropInt(p.HuoDefense, 0);
    TuPropInt = PropInt(p.Tu, 0);
}

void EnemyProperty::AfterChange(bool wasDead) {
    if (!wasDead && isDie() && _SingleEnemyManager) _SingleEnemyManager->HandleDie();
}

void EnemyProperty::ChangeCurrentHP(float count) {
    if (isDie()) return;
    CharacterProperty::ChangeCurrentHP(count);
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
