#pragma once
#include <string>

#include "engine/core/DataAsset.h"
#include "foundation/Dir_Type.h"

class AttackConfig;
struct CalculationDamagerResult;

// A character's hit-reaction animation names, by the direction a hit came from.
class AcceptAttackConfig : public engine::DataAsset {
public:
    int Id = 0;
    std::string AniName_Front;
    std::string AniName_Front_L;
    std::string AniName_Front_R;
    std::string AniName_Back;
    std::string AniName_Back_L;
    std::string AniName_Back_R;
    std::string AniName_Left;
    std::string AniName_Right;
    std::string AniName_Fly;
    std::string AniName_Unbalance;

    // The reaction for a hit: knock-fly, then unbalance, then the direction's; empty for none.
    static std::string GetAniName(const AcceptAttackConfig* acceptAttackConfig,
                                  const AttackConfig* attackConfig,
                                  const CalculationDamagerResult& damagerResult, Dir_Type dirType);

    void Fields(engine::FieldVisitor& v) override;
};
