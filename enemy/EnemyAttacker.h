#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "character/Attacker.h"
#include "enemy/EnemyAttack.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

class Arrow;
class SingleEnemyManager;

// The enemy's hit dealer: its attacks with their cool-downs, and the routing of a melee hit on the
// player to the player's parry, guard or damage.
class EnemyAttacker : public Attacker {
public:
    // Absent until the set-up class delivers the configurations.
    std::optional<std::vector<EnemyAttack>> allAttackList;
    int currAttackIdx = 0;
    engine::Ref<SingleEnemyManager> _SingleEnemyManager;
    int curShotArrowPower = 0;
    int defalutShotArrowPower = 10;
    bool HoldFlag = false;
    bool HasDrawArrow = false;
    bool CanDrawArrow = true;
    engine::Ref<Arrow> curPreShotArrow;

    engine::Task<> Init(SingleEnemyManager* manager);
    // Configurations that are missing are logged and left out.
    void HandlerAllAttackListInit(const std::vector<std::shared_ptr<EnemyAttackConfig>>& list);
    bool HandleEnemyAttack(SingleEnemyManager* enemyManager, EnemyAttack* attack);
    bool HandleEnemyAttack(SingleEnemyManager* enemyManager, int id);
    bool HandleEnemyAttack(SingleEnemyManager* enemyManager, int id, EnemyAttack*& attack);
    EnemyAttack* GetAttackById(int id);
    // Null while there is no attack started last (an empty list or no attack yet).
    EnemyAttack* GetCurrAttack();
    void SetCurrEnemyAttack(EnemyAttack* attack);
    bool HandleDrawArrow(SingleEnemyManager* enemyManager, int id);
    bool HandleDrawArrow(SingleEnemyManager* enemyManager, EnemyAttack* attack);
    engine::Task<> HandleShotArrow();
    void HandleMeleeDamageCollider(CharacterManger* hitCharacter, engine::Collider* other,
                                   const engine::Vector3& hitpos,
                                   const engine::Vector3& hitVelocity) override;

    void Fields(engine::FieldVisitor& v) override;
};
