#pragma once
#include <memory>
#include <string>
#include <vector>

#include "enemy/EnemyAttackConfig.h"

// The run-time state of one enemy attack.
class EnemyAttack {
public:
    float currCoolTime = 0;
    int curAttackScore = 0;
    std::shared_ptr<EnemyAttackConfig> Config;
    // The attack's animation states, split at "|" (empty pieces kept).
    std::vector<std::string> allAnimName;

    explicit EnemyAttack(std::shared_ptr<EnemyAttackConfig> config);
    const std::string& GetFirstAniName() const;
    static const std::vector<std::string>& GetAllAniName(const EnemyAttack& attack) {
        return attack.allAnimName;
    }
};
