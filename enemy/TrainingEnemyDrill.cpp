/*
 * Polls the keypad on each update and turns presses into attacks by the training enemy, doing
 * nothing until that enemy is initialised, alive and has an attacker.
 */
#include "enemy/TrainingEnemyDrill.h"

#include "enemy/EnemyAttacker.h"
#include "enemy/SingleEnemyManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

void TrainingEnemyDrill::Update() {
    constexpr int keypadKeys = 9;
    SingleEnemyManager* enemy = this->enemy.get();
    if (!enemy || !enemy->isInit || enemy->IsDie() || !enemy->_EnemyAttacker) return;
    for (int i = 0; i < static_cast<int>(attackIds.size()) && i < keypadKeys; ++i) {
        // Relies on the keypad codes being consecutive: index 1 gives the code after Keypad1,
        // which starts 20001 with the default list.
        const auto key = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Keypad1) + i);
        if (!engine::Input::GetKeyDown(key)) continue;
        lastAttackId = enemy->_EnemyAttacker->HandleEnemyAttack(enemy, attackIds[i]) ? attackIds[i] : -1;
    }
}

void TrainingEnemyDrill::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("enemy", enemy);
    v("attackIds", attackIds);
    v("lastAttackId", lastAttackId);
}
