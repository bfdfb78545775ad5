#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "enemy/AIBehaviorTypes.h"
#include "enemy/EnemyBehavior.h"
#include "engine/math/Vector3.h"
#include "foundation/Dir_Type.h"

class SingleEnemyManager;
class KeepDictance;
class App_ComboRotate;

// Helpers beside the battle roots: the pieces their plans are made of and the weighted choice by
// a table of weights out of 100.
class EnemyBattle_Common {
public:
    // A time drawn uniformly from [a, b), for the plans' time budgets.
    static float U(float a, float b);
    // A side-step plan of `life` seconds keeping the target `minDic` to `maxDic` away, to a side
    // chosen at random.
    static std::shared_ptr<KeepDictance> KD(float life, float minDic, float maxDic, float radiusMul,
                                            float arriveDistance, LookSwitch look);
    // An approach and attack with `id`, sprinting, facing the target; `common` lets later siblings
    // run beside it.
    static std::shared_ptr<App_ComboRotate> ACR(float life, int id, float nextComboNeedDic,
                                                bool common = false);

    // Runs the action of the key drawn by weight out of 1..100; logs the missing key otherwise.
    static void HandleEnemyBehaviorByWight(
        SingleEnemyManager* enemy, const std::map<int, std::function<void(SingleEnemyManager*)>>& actions,
        const std::vector<int>& weights);
    static bool TargetIsInsideFanArea(const engine::Vector3& from, const engine::Vector3& target,
                                      const engine::Vector3& axis, Dir_Type dirType, float dic);
};
