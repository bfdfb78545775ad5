#include "player/PlayerProperty.h"

#include <algorithm>
#include <cmath>

#include "character/AnimatorHandler.h"
#include "data/DataAllCharacter.h"
#include "engine/core/Log.h"
#include "engine/task/TaskScheduler.h"
#include "foundation/GameCommon.h"
#include "player/PlayerHooks.h"
#include "player/PlayerManager.h"

void PlayerProperty::UpdateHealthBar() {
    if (healthBar) healthBar->SetSliderByPropInt(hp);
}

void PlayerProperty::UpdateStaminaBar() {
    if (staminaBar) staminaBar->SetSliderByPropInt(stamina);
}

void PlayerProperty::InitHp(const PropFloat& health) {
    CharacterProperty::InitHp(health);
    UpdateHealthBar();
}

void PlayerProperty::InitStamina(const PropFloat& value) {
    CharacterProperty::InitStamina(value);
    UpdateStaminaBar();
}

void PlayerProperty::ChangeCurrentHP(float count) {
    if (isDie()) return;
    CharacterProperty::ChangeCurrentHP(count);
    UpdateHealthBar();
    HandleDie().Forget();
}

void PlayerProperty::ChangeExpandHP(float count) {
    if (isDie()) return;
    CharacterProperty::ChangeExpandHP(count);
    UpdateHealthBar();
}

void PlayerProperty::RecoverExpandStamina(int count) {
    if (isDie()) return;
    CharacterProperty::RecoverExpandStamina(count);
    UpdateStaminaBar();
}

void PlayerProperty::RecoverCurrentStamina(float count) {
    if (count < 0) drainsStaminaInterval = 0;
    if (isDie()) return;
    CharacterProperty::RecoverCurrentStamina(count);
    UpdateStaminaBar();
}

engine::Task<> PlayerProperty::Init(PlayerManager* manager) {
    _playerManager = manager;
    // The classic HUD window that would give the bars is not registered with the window manager,
    // so the bars stay empty.
    co_await HandleResetPropByConfig();
}

engine::Task<> PlayerProperty::HandleResetPropByConfig() {
    auto config =
        co_await GrimholdTest::DataAllCharacter::Instance().GetCharacterConfigByID(GameCommon::PlayerID);
    if (!config) {
        engine::Log::Warning(
            "PlayerProperty: no definition for the player id {0}; the statistics stay as they are",
            GameCommon::PlayerID);
        co_return;
    }
    const auto& p = config->Prop;
    InitFromDefinition(p);
    MagicAttack = PropFloat(p.MagicAttack, 0);
    currLevel = p.InitLevel;
}

void PlayerProperty::OnFixedUpdate(float delta) {
    if (_playerManager && _playerManager->isDefense) drainsStaminaInterval = 0;
    if (stamina.current < stamina.Max()) drainsStaminaInterval += delta;
    if (drainsStaminaInterval >= 2.0f && stamina.current < stamina.Max()) {
        float wood = static_cast<float>(MuPropInt.current);
        float f = wood <= 0 ? 1.0f : 1.0f + 0.2f * wood;
        RecoverCurrentStamina(regenStaminaSpeed * f * delta);
    }
}

engine::Task<> PlayerProperty::HandleDie() {
    if (!isDie()) co_return;
    // Several hits can arrive in the frame health reaches zero; the sequence runs once per death.
    if (dying_) co_return;
    dying_ = true;
    hp.current = 0;
    if (_playerManager && _playerManager->_AnimatiorHandler)
        _playerManager->_AnimatiorHandler->PlayTargetAnimation("Dead", true);
    co_await engine::Delay(3000);
    co_await engine::Delay(400);
    dying_ = false;
    if (PlayerHooks::RelivePlayer)
        PlayerHooks::RelivePlayer();
    else
        // No game manager means no save archive: the revive has nothing to restore.
        engine::Log::Error("玩家存档还没有加载，请进入游戏");
}

void PlayerProperty::HandlePropSave(const SaveParms& record, bool onRevive) {
    // A record of another shape (older save, damaged archive) would put values in the wrong places:
    // the definition's values stand then.
    if (!record.floatparms || record.floatparms->size() != 6 || !record.intparms ||
        record.intparms->size() != 5) {
        engine::Log::Warning(
            "PlayerProperty: the saved record has {0} floats and {1} ints, not 6 and 5; it is ignored",
            record.floatparms ? record.floatparms->size() : 0, record.intparms ? record.intparms->size() : 0);
        return;
    }
    const auto& f = *record.floatparms;
    for (float x : f) {
        if (!std::isfinite(x)) {
            engine::Log::Warning("PlayerProperty: the saved record holds the value {0}; it is ignored", x);
            return;
        }
    }
    // A player saved dead restores dead (and starts dying below); more health than the maximum is
    // brought down to it. A revive is what follows a death: restoring a dead health there would
    // start dying again and ask for the next revive, for ever (an archive saved during the death
    // sequence holds health 0), so a revive brings the player back at full health instead.
    if (onRevive && f[0] <= 0) {
        engine::Log::Message(
            "PlayerProperty: the saved health {0} is a dead player's; the revive restores full health {1}",
            f[0], hp.Max());
        hp.current = hp.Max();
    } else {
        hp.current = std::min(std::max(f[0], 0.0f), hp.Max());
    }
    stamina.current = f[1];
    PhysicalAttack.current = f[2];
    MagicAttack.current = f[3];
    MagicDefense.current = f[4];
    PhysicalDefense.current = f[5];
    const auto& i = *record.intparms;
    JinPropInt.current = i[0];
    MuPropInt.current = i[1];
    ShuiPropInt.current = i[2];
    HuoPropInt.current = i[3];
    TuPropInt.current = i[4];
    UpdateHealthBar();
    UpdateStaminaBar();
    if (hp.current <= 0 && !onRevive) HandleDie().Forget();
}

void PlayerProperty::Fields(engine::FieldVisitor& v) {
    CharacterProperty::Fields(v);
    v("healthBar", healthBar);
    v("staminaBar", staminaBar);
    v("drainsStaminaInterval", drainsStaminaInterval);
    v("regenStaminaSpeed", regenStaminaSpeed);
}

void StaminaManager::Init(PlayerManager* manager) {
    _playerProperty = manager ? manager->playerProperty.get() : nullptr;
}
