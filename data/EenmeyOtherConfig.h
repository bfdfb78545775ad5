/*
 * Holds two lists of shared configs and declares both after the base asset's own fields.
 */
#pragma once
#include <memory>
#include <vector>

#include "data/AcceptAttackConfig.h"
#include "data/AttackConfig.h"

// An enemy's hit reactions and attacks gathered in one asset.
class EenmeyOtherConfig : public engine::DataAsset {
public:
    // Begins as four null entries, because 4 picks the vector's size constructor.
    std::vector<std::shared_ptr<AcceptAttackConfig>> _AcceptAttacConfig{4};
    std::vector<std::shared_ptr<AttackConfig>> allAttackConfigList;

    void Fields(engine::FieldVisitor& v) override {
        engine::DataAsset::Fields(v);
        v("_AcceptAttacConfig", _AcceptAttacConfig);
        v("allAttackConfigList", allAttackConfigList);
    }
};
