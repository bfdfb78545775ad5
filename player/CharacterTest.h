#pragma once
#include "character/CharacterManger.h"

// A scene character that is not the player: lock-on targets and test dummies.
class CharacterTest : public CharacterManger {
public:
    void ChangeCurrentHP(float) override {}
    float GetMaxHp() override { return 0; }
    bool IsDie() override { return false; }
    void Start() override { GetHelp(); }
};
