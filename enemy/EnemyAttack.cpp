/*
 * Cuts the configured animation names into pieces at each bar, so "a||b" gives "a", an empty piece
 * and "b".
 */
#include "enemy/EnemyAttack.h"

EnemyAttack::EnemyAttack(std::shared_ptr<EnemyAttackConfig> config) : Config(std::move(config)) {
    const std::string& names = Config ? Config->AttackAnimtionName : std::string();
    size_t start = 0;
    while (true) {
        size_t bar = names.find('|', start);
        allAnimName.push_back(
            names.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
}

// The constructor pushes at least one piece, so front() exists even without a config.
const std::string& EnemyAttack::GetFirstAniName() const {
    return allAnimName.front();
}
