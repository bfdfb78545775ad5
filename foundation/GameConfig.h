#pragma once

// Compile-time animator layer numbers and the bag limit.
class GameConfig {
public:
    GameConfig() {}
    static constexpr int NoWeaponAnimLayer = 0;
    static constexpr int BigSwordAnimLayer = 1;
    static constexpr int KatanaAnimLayer = 2;
    static constexpr int BagUnlocked = 10;
};
