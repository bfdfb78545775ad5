#pragma once
#include <climits>
#include <cmath>

// What one hit does: the damage and stamina figures and the flags that choose the reaction.
struct CalculationDamagerResult {
    float StaminaDamageAttacker = 0;
    bool isJinSpecical = false;
    bool isShuiSpecical = false;
    bool isHuoSpecical = false;
    bool isTuSpecical = false;
    float PhysicalDamage = 0;
    float MagicDamage = 0;
    float StaminaDamageDefense = 0;
    bool IsUnbalance = false;
    bool IsPlayerGetDamageAni = false;

    // Negative for damage; a sum that is not finite gives the smallest int.
    int TotalDamage() const {
        float sum = PhysicalDamage + MagicDamage;
        if (!std::isfinite(sum)) return INT_MIN;
        float f = std::floor(sum);
        if (f <= static_cast<float>(INT_MIN)) return INT_MIN;
        if (f >= static_cast<float>(INT_MAX)) return INT_MAX;
        return static_cast<int>(f);
    }
};
