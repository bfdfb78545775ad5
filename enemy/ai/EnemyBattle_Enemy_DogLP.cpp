/*
 * Builds the dog's plans as ordered lists passed to Plan: keep-distance steps, attacks by id, and
 * in the registered first act a turn that ends in a roar. The roar is not a plan step of its own
 * but hangs on the turn's finish callback.
 */
#include "enemy/ai/EnemyBattle_Enemy_DogLP.h"

#include <memory>

#include "character/AnimatorHandler.h"
#include "enemy/ai/App_ComboRotate.h"
#include "enemy/ai/EnemyBattle_Common.h"
#include "enemy/ai/KeepDictance.h"
#include "enemy/ai/TurnToTarget.h"

using EC = EnemyBattle_Common;
using SI = EnemyBehavior::SiblingInterrupt;

void EnemyBattle_Enemy_DogLP::RegisterActs() {
    AddAct([this] { Enemy_DogLP_Act_1(); });
}

void EnemyBattle_Enemy_DogLP::Enemy_DogLP_Act_1() {
    auto turn = std::make_shared<TurnToTarget>(9999.f, SI::Common, 1, true);
    std::weak_ptr<EnemyBehavior> self = weak_from_this();
    // The callback holds the battle weakly and locks it when run, so a battle already destroyed,
    // or one without an animator handler, simply gives no roar.
    turn->OnFinishAc = [self] {
        auto root = self.lock();
        if (auto* handler = root ? root->_AnimatiorHandler() : nullptr)
            handler->PlayTargetAnimation(RoarAniName, true);
    };
    // The callback is set before the turn is handed over, so the turn carries it from the start of
    // the plan.
    Plan({EC::KD(EC::U(1, 2), 3, 5, 10, 0.01f, LookSwitch::Destination), turn});
}

void EnemyBattle_Enemy_DogLP::Enemy_DogLP_Act_2() {
    Plan({EC::KD(EC::U(2, 4), 2, 5, 10, 0.05f, LookSwitch::Target), EC::ACR(10, 30200, 5)});
}

void EnemyBattle_Enemy_DogLP::Enemy_DogLP_Act_3() {
    Plan({EC::KD(EC::U(2, 4), 2, 5, 10, 0.05f, LookSwitch::Target), EC::ACR(10, 30000, 999)});
}

void EnemyBattle_Enemy_DogLP::Enemy_DogLP_Act_4() {
    // Chains the attack of act 3, then 30100, then the attack of act 2, behind one keep-distance
    // step.
    Plan({EC::KD(EC::U(2, 4), 2, 5, 10, 0.01f, LookSwitch::Target), EC::ACR(10, 30000, 999),
          EC::ACR(10, 30100, 5), EC::ACR(10, 30200, 5)});
}

void EnemyBattle_Enemy_DogLP::Enemy_DogLP_Act_5() {
    Plan({EC::KD(EC::U(1, 2), 3, 5, 10, 0.01f, LookSwitch::Destination)});
}

void EnemyBattle_Enemy_DogLP::Enemy_DogLP_Act_6() {
    Plan({EC::KD(EC::U(1, 2), 3, 5, 10, 0.01f, LookSwitch::Target)});
}

void EnemyBattle_Enemy_DogLP::Enemy_DogLP_Act_7() {
    Plan({EC::ACR(10, 20101, 999, true)});
}
