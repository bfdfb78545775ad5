#pragma once

class GameConst {
public:
    GameConst() {}
    // Never assigned; kept for save and tool compatibility.
    static inline int Max_EquipLevel = 0;
};
