/*
 * Starts an enemy's attacks and settles what its melee hits do. HandleEnemyAttack and
 * HandleDrawArrow play an attack's animation and then call SetCurrEnemyAttack, which starts the
 * cooldown and moves currAttackIdx; HandleMeleeDamageCollider later goes by that index to know
 * which attack landed. Arrows pass through curPreShotArrow, filled by EnemyAnimatorHandler and
 * emptied by HandleShotArrow. Init and HandlerAllAttackListInit come first: until the list is set
 * no attack can be looked up or become current.
 */
#include "enemy/EnemyAttacker.h"

#include "character/AnimatorHandler.h"
#include "character/Arrow.h"
#include "data/OdinDataCharacter.h"
#include "enemy/EnemyProperty.h"
#include "enemy/SingleEnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/TaskScheduler.h"
#include "foundation/GameCommon.h"
#include "player/PlayerAcceptAttack.h"
#include "player/PlayerManager.h"
#include "player/PlayerProperty.h"

namespace {
Faction FactionOf(const CharacterManger* c) {
    return c && c->characterConfig ? c->characterConfig->CharacterFaction : Faction::None;
}
}  // namespace

engine::Task<> EnemyAttacker::Init(SingleEnemyManager* manager) {
    _SingleEnemyManager = manager;
    SubscribeToRangeDetection();
    co_return;
}

void EnemyAttacker::HandlerAllAttackListInit(const std::vector<std::shared_ptr<EnemyAttackConfig>>& list) {
    std::vector<EnemyAttack> attacks;
    attacks.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        // Missing entries are skipped, so a position in allAttackList can be lower than in the
        // given list: with the second of three missing, the third lands at index 1. Look attacks
        // up by id, not by position.
        if (!list[i]) {
            engine::Log::Error("{0}: attack configuration {1} of the list is missing", gameObject()->name(),
                               i);
            continue;
        }
        attacks.emplace_back(list[i]);
    }
    allAttackList = std::move(attacks);
    currAttackIdx = 0;
}

bool EnemyAttacker::HandleEnemyAttack(SingleEnemyManager* enemyManager, EnemyAttack* attack) {
    if (!enemyManager || !attack) return false;
    if (enemyManager->isInteracting_Base() && !enemyManager->canDoCombo()) return false;
    if (attack->currCoolTime > 0) return false;
    const std::string& name = attack->GetFirstAniName();
    engine::Log::Message("{0} 发动了一次攻击:{1},{2}", enemyManager->gameObject()->name(),
                         attack->Config ? attack->Config->id : 0, name);
    if (auto* handler = enemyManager->_AnimatiorHandler.get()) handler->PlayTargetAnimation(name, true, true);
    SetCurrEnemyAttack(attack);
    return true;
}

bool EnemyAttacker::HandleEnemyAttack(SingleEnemyManager* enemyManager, int id) {
    EnemyAttack* attack = nullptr;
    return HandleEnemyAttack(enemyManager, id, attack);
}

bool EnemyAttacker::HandleEnemyAttack(SingleEnemyManager* enemyManager, int id, EnemyAttack*& attack) {
    attack = GetAttackById(id);
    if (!attack) {
        engine::Log::Error("{0}: no attack {1}", gameObject()->name(), id);
        return false;
    }
    return HandleEnemyAttack(enemyManager, attack);
}

// The pointer goes into the vector's own storage and is valid only until HandlerAllAttackListInit
// replaces the list, so it must not be kept across that call.
EnemyAttack* EnemyAttacker::GetAttackById(int id) {
    if (!allAttackList) return nullptr;
    for (auto& attack : *allAttackList)
        if (attack.Config && attack.Config->id == id) return &attack;
    return nullptr;
}

// currAttackIdx is set to 0 along with the list, so before any attack has started this returns the
// first one. The range check covers an empty list and a loaded index that does not fit.
EnemyAttack* EnemyAttacker::GetCurrAttack() {
    if (!allAttackList || currAttackIdx < 0 || currAttackIdx >= static_cast<int>(allAttackList->size()))
        return nullptr;
    return &(*allAttackList)[currAttackIdx];
}

void EnemyAttacker::SetCurrEnemyAttack(EnemyAttack* attack) {
    if (!attack || !allAttackList) return;
    if (attack->Config) attack->currCoolTime = attack->Config->coolTime;
    const auto* first = allAttackList->data();
    // The index is the distance from the first element, so the third attack gives 2. An attack
    // from outside the list has its cooldown started but leaves the index alone.
    if (attack >= first && attack < first + allAttackList->size())
        currAttackIdx = static_cast<int>(attack - first);
}

bool EnemyAttacker::HandleDrawArrow(SingleEnemyManager* enemyManager, int id) {
    return HandleDrawArrow(enemyManager, GetAttackById(id));
}

// Unlike HandleEnemyAttack, this tests neither cooldown nor interaction, and it plays the whole
// configured name on the upper-body layer, not the first piece of the split.
bool EnemyAttacker::HandleDrawArrow(SingleEnemyManager* enemyManager, EnemyAttack* attack) {
    if (!attack || !attack->Config || attack->Config->AttackAnimtionName.empty()) return false;
    if (enemyManager && enemyManager->_AnimatiorHandler)
        enemyManager->_AnimatiorHandler->PlayTargetAnimation(attack->Config->AttackAnimtionName,
                                                             GameCommon::UpBodyAniLayer, false);
    SetCurrEnemyAttack(attack);
    return true;
}

engine::Task<> EnemyAttacker::HandleShotArrow() {
    engine::Ref<EnemyAttacker> self(this);
    if (_SingleEnemyManager && _SingleEnemyManager->anim) _SingleEnemyManager->anim->SetTrigger("ShotArrow");
    // The shot waits for the end of the frame; arrow and power are read after it, so an event
    // later in the same frame still counts.
    co_await engine::EndOfFrame();
    if (!self) co_return;
    if (Arrow* arrow = curPreShotArrow.get())
        arrow->Shot(_SingleEnemyManager.get(), static_cast<float>(curShotArrowPower));
    curPreShotArrow.Reset();
}

void EnemyAttacker::HandleMeleeDamageCollider(CharacterManger* hitCharacter, engine::Collider* other,
                                              const engine::Vector3& hitpos, const engine::Vector3&) {
    if (FactionOf(hitCharacter) != Faction::Player) return;
    // Reached only with a target of the player's faction, so it drops the hit when this enemy is
    // itself of that faction.
    if (FactionOf(hitCharacter) == FactionOf(_SingleEnemyManager.get())) return;
    auto* player = dynamic_cast<PlayerManager*>(hitCharacter);
    if (!player || !_SingleEnemyManager) return;
    EnemyAttack* attack = GetCurrAttack();
    if (!attack || !attack->Config) {
        engine::Log::Error("{0}: a hit with no current attack is dropped", gameObject()->name());
        return;
    }
    PlayerAcceptAttack* receiver = player->_PlayerAcceptAttack.get();
    if (!receiver) return;
    // Parry is tested before defence, so a player with both flags set parries; only with neither
    // does the hit reach HandleAcceptAttack.
    if (player->isParrying) {
        receiver->AttempParry(_SingleEnemyManager.get(), attack->Config.get(), hitpos);
        return;
    }
    if (player->isDefense) {
        receiver->AttempDefense(_SingleEnemyManager.get(), attack->Config.get(), hitpos);
        return;
    }
    if (receiver->HandleAcceptAttack)
        receiver->HandleAcceptAttack.Raise(_SingleEnemyManager->enemyProperty.get(),
                                           player->playerProperty.get(), attack->Config.get(), other, hitpos,
                                           engine::Vector3::zero());
}

void EnemyAttacker::Fields(engine::FieldVisitor& v) {
    Attacker::Fields(v);
    v("currAttackIdx", currAttackIdx);
    v("curShotArrowPower", curShotArrowPower);
    v("defalutShotArrowPower", defalutShotArrowPower);
    if (!v.Loading()) {
        std::vector<float> coolTimes;
        if (allAttackList)
            for (const auto& a : *allAttackList) coolTimes.push_back(a.currCoolTime);
        v("coolTimes", coolTimes);
    }
}
