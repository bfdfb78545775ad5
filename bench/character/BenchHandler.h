/*
 * Gives the character and combat benchmarks a concrete handler to add as a component, so that
 * flags and animation events still run through the shared AnimatorHandler code.
 */
#pragma once
#include "character/AnimatorHandler.h"

// An animator handler whose character-specific receivers do nothing.
class BenchHandler : public AnimatorHandler {
public:
    void OpenShotFlag() override {}
    void HandleUsingItem() override {}
    void HandleBeExecuteEvent() override {}
    void ResetCanBeParry() override {}
    void HandleAfterShotArrow() override {}
    void HandleAfterParry() override {}
    void ThrowWeapon() override {}
};
