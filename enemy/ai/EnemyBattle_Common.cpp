/*
 * Makes the nodes that battle plans are built from and offers a weighted choice over keyed
 * actions. KD and ACR settle the shared arguments, such as sprinting and sibling mode, so the acts
 * pass just what differs.
 */
#include "enemy/ai/EnemyBattle_Common.h"

#include "enemy/AiCommon.h"
#include "enemy/ai/App_ComboRotate.h"
#include "enemy/ai/KeepDictance.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using SI = EnemyBehavior::SiblingInterrupt;

float EnemyBattle_Common::U(float a, float b) {
    return engine::Random::Range(a, b);
}

std::shared_ptr<KeepDictance> EnemyBattle_Common::KD(float life, float minDic, float maxDic, float radiusMul,
                                                     float arriveDistance, LookSwitch look) {
    // The integer draw leaves out its upper bound, so it gives 0 or 1 and each side is equally
    // likely.
    const bool isLeft = engine::Random::Range(0, 2) == 0;
    return std::make_shared<KeepDictance>(life, SI::Break, minDic, maxDic, isLeft, radiusMul, arriveDistance,
                                          look, KeepDictance::KeepDicWay::Simple, nullptr);
}

std::shared_ptr<App_ComboRotate> EnemyBattle_Common::ACR(float life, int id, float nextComboNeedDic,
                                                         bool common) {
    return std::make_shared<App_ComboRotate>(life, common ? SI::Common : SI::Break, id, LookSwitch::Target,
                                             true, nextComboNeedDic, Approach::ApproachWay::Common);
}

void EnemyBattle_Common::HandleEnemyBehaviorByWight(
    SingleEnemyManager* enemy, const std::map<int, std::function<void(SingleEnemyManager*)>>& actions,
    const std::vector<int>& weights) {
    // Covers 1 to 100, since 101 is excluded, to match weights out of 100.
    const int r = engine::Random::Range(1, 101);
    const int key = AiCommon::ChooseByWeight(weights, r);
    auto it = actions.find(key);
    if (it == actions.end()) {
        engine::Log::Error("没有当前的KEY:{0},{1}", key, r);
        return;
    }
    // A key mapped to an empty function passes the lookup, and calling it would throw
    // std::bad_function_call.
    if (it->second) it->second(enemy);
}

bool EnemyBattle_Common::TargetIsInsideFanArea(const engine::Vector3& from, const engine::Vector3& target,
                                               const engine::Vector3& axis, Dir_Type dirType, float dic) {
    return AiCommon::TargetIsInsideFanArea(from, target, axis, dirType, dic);
}
