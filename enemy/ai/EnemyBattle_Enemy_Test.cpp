/*
 * Starts an attack from the keypad, polling only while no child behavior is running, and never
 * ends by itself.
 */
#include "enemy/ai/EnemyBattle_Enemy_Test.h"

#include <memory>

#include "enemy/ai/App_ComboRotate.h"
#include "enemy/ai/EnemyBattle_Common.h"
#include "engine/input/Input.h"

using engine::KeyCode;
using GrimholdTest::AIBehaviorResult;
using EC = EnemyBattle_Common;

AIBehaviorResult EnemyBattle_Enemy_Test::OnUpdate(float) {
    if (!HasChildren()) Test();
    return AIBehaviorResult::Continue;
}

void EnemyBattle_Enemy_Test::Test() {
    const std::pair<KeyCode, int> keys[] = {
        {KeyCode::Keypad2, 20000}, {KeyCode::Keypad3, 20001}, {KeyCode::Keypad1, 20002}};
    for (const auto& [key, id] : keys) {
        // The loop goes on after a hit: with Keypad2 and Keypad1 down together, 20000 is added,
        // then cleared and replaced by 20002.
        if (!engine::Input::GetKeyDown(key)) continue;
        ClearSubEnemyAction();
        AddFirstSubEnemyBehavior(EC::ACR(10, id, 999, true));
    }
}
