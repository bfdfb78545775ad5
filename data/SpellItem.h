#pragma once
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

class PlayerManager;

// A spell asset ("Assets/AB/Data/Spell/{id}.asset") that plays itself when the player casts it.
// The base spell does nothing; kinds with behaviour override the two cast steps.
class SpellItem : public engine::DataAsset {
public:
    int Id = 0;
    int Name = 0;
    std::string spellWarmUpFxPath;
    std::string spellCastFxPath;
    std::string iconPath;
    // The live effects, set while casting. They live on the loaded spell object, which every load
    // of the same path shares, so the finish finds the warm-up effect of the attempt.
    engine::Ref<engine::GameObject> spellWarmUpFx;
    engine::Ref<engine::GameObject> spellCastFx;
    std::string spellAnimtion;
    bool isMagicSpell = false;
    bool isDaoShuSpell = false;
    std::string spellDes;

    void Fields(engine::FieldVisitor& v) override;

    virtual engine::Task<> AttemptCastSpell(PlayerManager* playerManager);
    virtual engine::Task<> SuccessfullyCastSpell(PlayerManager* playerManager);
};
