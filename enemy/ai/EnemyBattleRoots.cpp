/*
 * Builds the plans that the battle roots run. RegisterActs fills the act table; the weighted base
 * draws from it when the root has no children and the enemy is not interacting, and the drawn act
 * appends side-steps (KD) and approach-and-attack nodes (ACR) through Plan. The next draw waits
 * until that plan is used up. The charge and the keypad-driven acts instead clear the children and
 * install a single node.
 */
#include <memory>

#include "character/AnimatorHandler.h"
#include "enemy/AiCommon.h"
#include "enemy/ai/AiSteer.h"
#include "enemy/ai/App_ComboRotate.h"
#include "enemy/ai/ComboWithRotate.h"
#include "enemy/ai/EnemyBattle_Common.h"
#include "enemy/ai/EnemyBattle_EnemyBoss_Instructor.h"
#include "enemy/ai/EnemyBattle_EnemyBoss_ScytheWarriors.h"
#include "enemy/ai/EnemyBattle_EnemyBoss_Snake.h"
#include "enemy/ai/EnemyBattle_Enemy_DogLP.h"
#include "enemy/ai/EnemyBattle_Enemy_Test.h"
#include "enemy/ai/KeepDictance.h"
#include "enemy/ai/MoveSomeWhere.h"
#include "enemy/ai/TurnToTarget.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/MathFormat.h"

using engine::KeyCode;
using engine::Random;
using GrimholdTest::AIBehaviorResult;
using EC = EnemyBattle_Common;
using SI = EnemyBehavior::SiblingInterrupt;

namespace {
// The float parameters select the fractional draw even for whole-number arguments, so U(1, 2) can
// give 1.4.
float U(float a, float b) {
    return Random::Range(a, b);
}
}  // namespace

void EnemyBattle_EnemyBoss_ScytheWarriors::RegisterActs() {
    // The table belongs to this object, so the captured raw pointer stays valid as long as the
    // entry stays in it.
    AddAct([this] { ScytheWarriors_Act_1(); });
}

void EnemyBattle_EnemyBoss_ScytheWarriors::ScytheWarriors_Act_1() {
    // ACR leaves `common` off, so no attack runs beside the next one; each has its own budget of
    // 20.
    Plan({EC::KD(U(1, 2), 3, 5, 10, 0.01f, LookSwitch::Target), EC::ACR(20, 40001, 999), EC::ACR(20, 40002, 999),
          EC::ACR(20, 40002, 999)});
}

void EnemyBattle_EnemyBoss_ScytheWarriors::ScytheWarriors_Act_2() {
    Plan({EC::KD(U(1, 2), 3, 5, 10, 0.01f, LookSwitch::Target), EC::ACR(10, 40002, 999), EC::ACR(10, 40001, 999),
          EC::ACR(10, 40002, 999)});
}

void EnemyBattle_EnemyBoss_ScytheWarriors::ScytheWarriors_Act_3() {
    Plan({EC::KD(U(1, 2), 3, 5, 10, 0.01f, LookSwitch::Target), EC::ACR(10, 40003, 999), EC::ACR(10, 40002, 999),
          EC::ACR(10, 40002, 999)});
}

void EnemyBattle_EnemyBoss_ScytheWarriors::ScytheWarriors_Act_4() {
    // Only the opening attack gets the wide follow-up distance of 999; the two after it are held
    // to 5.
    Plan({EC::KD(U(2, 4), 2, 5, 10, 0.01f, LookSwitch::Target), EC::ACR(10, 30000, 999), EC::ACR(10, 30100, 5),
          EC::ACR(10, 30200, 5)});
}

void EnemyBattle_EnemyBoss_ScytheWarriors::ScytheWarriors_Act_5() {
    Plan({EC::KD(U(1, 2), 3, 5, 10, 0.01f, LookSwitch::Destination)});
}

void EnemyBattle_EnemyBoss_ScytheWarriors::ScytheWarriors_Act_6() {
    Plan({EC::KD(U(1, 2), 3, 5, 10, 0.01f, LookSwitch::Target)});
}

void EnemyBattle_EnemyBoss_ScytheWarriors::ScytheWarriors_Act_7() {
    Plan({EC::ACR(10, 20101, 999, true)});
}

bool EnemyBattle_EnemyBoss_ScytheWarriors::Test() {
    if (!EC::DebugKeys) return false;
    static const KeyCode keys[] = {KeyCode::Keypad0, KeyCode::Keypad1, KeyCode::Keypad2, KeyCode::Keypad3,
                                   KeyCode::Keypad4, KeyCode::Keypad5, KeyCode::Keypad6, KeyCode::Keypad7,
                                   KeyCode::Keypad8, KeyCode::Keypad9, KeyCode::KeypadPlus};
    for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) {
        if (!engine::Input::GetKeyDown(keys[i])) continue;
        // The id follows the key's place in the array: Keypad3 gives 40003 and KeypadPlus, at
        // index 10, gives 40010. The first pressed key in array order wins.
        ScytheWarriors_Act_1_Test(40000 + i);
        return true;
    }
    return false;
}

void EnemyBattle_EnemyBoss_ScytheWarriors::ScytheWarriors_Act_1_Test(int id) {
    // Checked before clearing, so a key for an action still cooling down leaves the running plan
    // alone.
    if (AiCommon::GetCoolTimeByActionID(_SingleEnemyManager(), id) > 0) return;
    engine::Log::Message("添加了一次行为");
    ClearSubEnemyAction();
    AddFirstSubEnemyBehavior(std::make_shared<ComboWithRotate>(10.f, SI::Common, id, 999.f));
}

void EnemyBattle_EnemyBoss_Snake::ScytheWarriors_Act_1() {
    // Cleared before the target check, so without a target the root is left with no plan.
    ClearSubEnemyAction();
    engine::Transform* t = target();
    if (!t) return;
    const engine::Vector3 goal = t->position();
    const engine::Vector3 dir = (goal - AiSteer::TransientPosition(*this)).normalized();
    // The destination is fixed when the charge starts and lies ChargeBeyond past the target: from
    // x = 0 with a target at x = 6, it is x = 6 + ChargeBeyond. A target that moves later does not
    // change it.
    const engine::Vector3 destination = goal + dir * ChargeBeyond;
    engine::Log::Message("目标所在地为:{0}当前的目的地为:{1}", engine::ToString(goal), engine::ToString(destination));
    // The root owns the move node that holds the callback, so the root is captured weakly to avoid
    // a cycle.
    std::weak_ptr<EnemyBehavior> self = weak_from_this();
    AddFirstSubEnemyBehavior(std::make_shared<MoveSomeWhere>(
        ChargeTime, SI::Break, MoveSwitch::ByGlobalPos, destination, Dir_Type::None, false, 0.01f, LookSwitch::Target,
        [self] {
            if (auto root = self.lock()) root->ClearSubEnemyAction();
        }));
}

void EnemyBattle_EnemyBoss_Instructor::RegisterActs() {
    AddAct([this] { Enemy_Boss_ScytheWarriors_Act_1(); });
    AddAct([this] { Enemy_Boss_ScytheWarriors_Act_2(); });
    AddAct([this] { Enemy_Boss_ScytheWarriors_Act_3(); });
    AddAct([this] { Enemy_Boss_ScytheWarriors_Act_4(); });
}

void EnemyBattle_EnemyBoss_Instructor::Enemy_Boss_ScytheWarriors_Act_1() {
    Plan({EC::KD(U(2, 4), 2, 5, 10, 0.05f, LookSwitch::Target), EC::ACR(10, 10100, 5)});
}

void EnemyBattle_EnemyBoss_Instructor::Enemy_Boss_ScytheWarriors_Act_2() {
    Plan({EC::KD(U(2, 4), 2, 5, 10, 0.05f, LookSwitch::Target), EC::ACR(10, 10200, 5)});
}

void EnemyBattle_EnemyBoss_Instructor::Enemy_Boss_ScytheWarriors_Act_3() {
    Plan({EC::KD(U(2, 4), 2, 5, 10, 0.05f, LookSwitch::Target), EC::ACR(10, 10000, 999)});
}

void EnemyBattle_EnemyBoss_Instructor::Enemy_Boss_ScytheWarriors_Act_4() {
    // The budgets add up to less than 34: under 4 for the side-step and 10 for each attack.
    Plan({EC::KD(U(2, 4), 2, 5, 10, 0.05f, LookSwitch::Target), EC::ACR(10, 10000, 999), EC::ACR(10, 10100, 5),
          EC::ACR(10, 10200, 5)});
}

void EnemyBattle_EnemyBoss_Instructor::Enemy_Boss_ScytheWarriors_Act_5() {
    Plan({EC::KD(U(2, 4), 2, 5, 15, 0.05f, LookSwitch::Target)});
}

void EnemyBattle_EnemyBoss_Instructor::Enemy_Boss_ScytheWarriors_Act_7() {
    Plan({EC::ACR(10, 10101, 999, true)});
}

void EnemyBattle_Enemy_DogLP::RegisterActs() {
    AddAct([this] { Enemy_DogLP_Act_1(); });
}

void EnemyBattle_Enemy_DogLP::Enemy_DogLP_Act_1() {
    auto turn = std::make_shared<TurnToTarget>(9999.f, SI::Common, 1, true);
    std::weak_ptr<EnemyBehavior> self = weak_from_this();
    // Set before the turn is queued; when the turn finishes, the roar plays. If the root is gone,
    // handler is null and nothing plays.
    turn->OnFinishAc = [self] {
        auto root = self.lock();
        if (auto* handler = root ? root->_AnimatiorHandler() : nullptr)
            handler->PlayTargetAnimation(RoarAniName, true);
    };
    Plan({EC::KD(U(1, 2), 3, 5, 10, 0.01f, LookSwitch::Destination), turn});
}

void EnemyBattle_Enemy_DogLP::Enemy_DogLP_Act_2() {
    Plan({EC::KD(U(2, 4), 2, 5, 10, 0.05f, LookSwitch::Target), EC::ACR(10, 30200, 5)});
}

void EnemyBattle_Enemy_DogLP::Enemy_DogLP_Act_3() {
    Plan({EC::KD(U(2, 4), 2, 5, 10, 0.05f, LookSwitch::Target), EC::ACR(10, 30000, 999)});
}

void EnemyBattle_Enemy_DogLP::Enemy_DogLP_Act_4() {
    Plan({EC::KD(U(2, 4), 2, 5, 10, 0.01f, LookSwitch::Target), EC::ACR(10, 30000, 999), EC::ACR(10, 30100, 5),
          EC::ACR(10, 30200, 5)});
}

void EnemyBattle_Enemy_DogLP::Enemy_DogLP_Act_5() {
    Plan({EC::KD(U(1, 2), 3, 5, 10, 0.01f, LookSwitch::Destination)});
}

void EnemyBattle_Enemy_DogLP::Enemy_DogLP_Act_6() {
    Plan({EC::KD(U(1, 2), 3, 5, 10, 0.01f, LookSwitch::Target)});
}

void EnemyBattle_Enemy_DogLP::Enemy_DogLP_Act_7() {
    Plan({EC::ACR(10, 20101, 999, true)});
}

AIBehaviorResult EnemyBattle_Enemy_Test::OnUpdate(float) {
    // Keys are read just while no plan is running, so a press during a plan is ignored.
    if (!HasChildren()) Test();
    return AIBehaviorResult::Continue;
}

void EnemyBattle_Enemy_Test::Test() {
    if (!EC::DebugKeys) return;
    const std::pair<KeyCode, int> keys[] = {{KeyCode::Keypad2, 20000}, {KeyCode::Keypad3, 20001}, {KeyCode::Keypad1, 20002}};
    for (const auto& [key, id] : keys) {
        if (!engine::Input::GetKeyDown(key)) continue;
        // The loop goes on after a match, so with several keys pressed in one frame the last table
        // entry wins: Keypad2 with Keypad1 leaves 20002.
        ClearSubEnemyAction();
        AddFirstSubEnemyBehavior(EC::ACR(10, id, 999, true));
    }
}
