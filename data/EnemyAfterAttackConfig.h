#pragma once
#include "engine/core/DataAsset.h"
#include "engine/math/Vector2.h"

enum class EnemyAfterAttack : int { None = 0, MoveBack = 1, KeepDic = 2, SideWay = 3, Abjust = 4 };

// What an enemy does after an attack, by weights, with the time ranges of each choice.
class EnemyAfterAttackConfig : public engine::DataAsset {
public:
    int Id = 0;
    int sideWay_Probability = 0;
    int moveBack_Probability = 0;
    engine::Vector2 moveBackAcLife_ValueRange;
    int keepDic_Probability = 0;
    engine::Vector2 keepDic_ValueRange;
    engine::Vector2 keepDicAcLife_ValueRange;
    int adjust_Probability = 0;

    // A weighted choice: a roll among 1 .. the sum of the four weights (1 when they are all 0).
    EnemyAfterAttack GetEnemyAfterAttackAction() const;
    int GetRandWeight() const;
    EnemyAfterAttack GetEnemyAfterAttackByWeight(int weight) const;
    float GetMoveBackAcLife() const;
    float GetKeepDicAcLife() const;
    float GetKeepDic() const;

    void Fields(engine::FieldVisitor& v) override;
};
