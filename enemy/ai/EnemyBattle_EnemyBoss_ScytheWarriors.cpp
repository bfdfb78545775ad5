/*
 * Turns fixed recipes into battle plans: an act passes Plan an ordered list of behaviors, such as
 * a keep-distance step followed by attack steps named by action id. RegisterActs hands the first
 * act to the base class through AddAct. The keypad path does not use Plan: Test maps a key to an
 * id, and ScytheWarriors_Act_1_Test puts that one attack in place of the current child behaviors.
 */
#include "enemy/ai/EnemyBattle_EnemyBoss_ScytheWarriors.h"

#include <memory>

#include "enemy/AiCommon.h"
#include "enemy/ai/App_ComboRotate.h"
#include "enemy/ai/ComboWithRotate.h"
#include "enemy/ai/EnemyBattle_Common.h"
#include "enemy/ai/KeepDictance.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

using engine::KeyCode;
using EC = EnemyBattle_Common;
using SI = EnemyBehavior::SiblingInterrupt;

void EnemyBattle_EnemyBoss_ScytheWarriors::RegisterActs() {
    // The act is virtual and called through this, so a derived battle that overrides it gets its
    // own version without registering again.
    AddAct([this] { ScytheWarriors_Act_1(); });
}

void EnemyBattle_EnemyBoss_ScytheWarriors::ScytheWarriors_Act_1() {
    Plan({EC::KD(EC::U(1, 2), 3, 5, 10, 0.01f, LookSwitch::Target), EC::ACR(20, 40001, 999),
          EC::ACR(20, 40002, 999), EC::ACR(20, 40002, 999)});
}

void EnemyBattle_EnemyBoss_ScytheWarriors::ScytheWarriors_Act_2() {
    Plan({EC::KD(EC::U(1, 2), 3, 5, 10, 0.01f, LookSwitch::Target), EC::ACR(10, 40002, 999),
          EC::ACR(10, 40001, 999), EC::ACR(10, 40002, 999)});
}

void EnemyBattle_EnemyBoss_ScytheWarriors::ScytheWarriors_Act_3() {
    Plan({EC::KD(EC::U(1, 2), 3, 5, 10, 0.01f, LookSwitch::Target), EC::ACR(10, 40003, 999),
          EC::ACR(10, 40002, 999), EC::ACR(10, 40002, 999)});
}

void EnemyBattle_EnemyBoss_ScytheWarriors::ScytheWarriors_Act_4() {
    Plan({EC::KD(EC::U(2, 4), 2, 5, 10, 0.01f, LookSwitch::Target), EC::ACR(10, 30000, 999),
          EC::ACR(10, 30100, 5), EC::ACR(10, 30200, 5)});
}

void EnemyBattle_EnemyBoss_ScytheWarriors::ScytheWarriors_Act_5() {
    Plan({EC::KD(EC::U(1, 2), 3, 5, 10, 0.01f, LookSwitch::Destination)});
}

void EnemyBattle_EnemyBoss_ScytheWarriors::ScytheWarriors_Act_6() {
    Plan({EC::KD(EC::U(1, 2), 3, 5, 10, 0.01f, LookSwitch::Target)});
}

void EnemyBattle_EnemyBoss_ScytheWarriors::ScytheWarriors_Act_7() {
    Plan({EC::ACR(10, 20101, 999, true)});
}

bool EnemyBattle_EnemyBoss_ScytheWarriors::Test() {
    static const KeyCode keys[] = {KeyCode::Keypad0, KeyCode::Keypad1, KeyCode::Keypad2,   KeyCode::Keypad3,
                                   KeyCode::Keypad4, KeyCode::Keypad5, KeyCode::Keypad6,   KeyCode::Keypad7,
                                   KeyCode::Keypad8, KeyCode::Keypad9, KeyCode::KeypadPlus};
    for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) {
        if (!engine::Input::GetKeyDown(keys[i])) continue;
        // The position in keys is the offset: Keypad0 gives 40000, Keypad7 gives 40007, and
        // KeypadPlus at index 10 gives 40010. Reordering the array changes the mapping.
        ScytheWarriors_Act_1_Test(40000 + i);
        return true;
    }
    return false;
}

void EnemyBattle_EnemyBoss_ScytheWarriors::ScytheWarriors_Act_1_Test(int id) {
    // Checked before the clear below, so an attack still cooling down leaves the running actions
    // untouched.
    if (AiCommon::GetCoolTimeByActionID(_SingleEnemyManager(), id) > 0) return;
    engine::Log::Message("添加了一次行为");
    ClearSubEnemyAction();
    AddFirstSubEnemyBehavior(std::make_shared<ComboWithRotate>(10.f, SI::Common, id, 999.f));
}
