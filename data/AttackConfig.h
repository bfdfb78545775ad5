#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Delegate.h"
#include "foundation/Dir_Type.h"

struct DamageType {
    bool isPhysical = false;
    bool isMagic = false;
    void Fields(engine::FieldVisitor& v) {
        v("isPhysical", isPhysical);
        v("isMagic", isMagic);
    }
};

// One attack: the animation state(s) it plays, whether a guard or a parry can stop it, the push
// it gives the victim and the stamina it costs.
class AttackConfig : public engine::DataAsset {
public:
    int id = 0;
    std::string AttackAnimtionName;
    int DamageRobust = 0;
    bool CanBeDefense = false;
    bool CanBeParry = false;
    bool CanKnockFly = false;
    float HitAnimatorSpeedRegenTime = 0;
    DamageType damageType;
    float AttackForce = 10;
    Dir_Type AttackForceDir = Dir_Type::Front;
    std::vector<std::shared_ptr<engine::Asset>> _AnimationClips;
    engine::Delegate<> HandleInterrupt;
    int costStamina = 0;
    float lightAttackMultiplier = 0;
    int heavyAttackMultiplier = 0;

    virtual void OnValueChanged() {}

    void Fields(engine::FieldVisitor& v) override;
};
