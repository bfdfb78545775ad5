/*
 * Collects character stats into rows and the rows into one table asset. Each row owns its data,
 * including a nested list of reward pairs, and its Fields hands every member to the visitor under
 * the member's own name. The manager visits its array alone and does not call the base class's
 * Fields.
 */
#pragma once
#include <string>
#include <vector>

#include "data/IntPair.h"
#include "engine/core/DataAsset.h"
#include "engine/core/FieldVisitor.h"

namespace Data {

// One row of the CharacterProperty spreadsheet table.
class ExcelCharacterPropertyConfig {
public:
    int ID = 0;
    std::string Name;
    int Class = 0;
    std::string Resource;
    std::string AIResource;
    int InitLevel = 0;
    int MaxHealth = 0;
    int MaxStamina = 0;
    float PhysicalAttack = 0;
    float MagicAttack = 0;
    float Defense = 0;
    float MagicDefense = 0;
    float Critical_hit = 0;
    // Separate from MaxHealth, with its own key; neither is derived from the other here.
    int HP = 0;
    int strength = 0;
    int agile = 0;
    int intellect = 0;
    int stamina = 0;
    // Empty by default; the number of pairs is not fixed, and they keep their list order.
    std::vector<GrimholdTest::IntPair> Reward;
    int Jin = 0;
    int Mu = 0;
    int Shui = 0;
    int Huo = 0;
    int Tu = 0;
    // Only Jin, Shui and Huo have a Defense counterpart; Mu and Tu have none in this row.
    int JinDefense = 0;
    int ShuiDefense = 0;
    int HuoDefense = 0;

    void Fields(engine::FieldVisitor& v) {
        v("ID", ID);
        v("Name", Name);
        v("Class", Class);
        v("Resource", Resource);
        v("AIResource", AIResource);
        v("InitLevel", InitLevel);
        v("MaxHealth", MaxHealth);
        v("MaxStamina", MaxStamina);
        v("PhysicalAttack", PhysicalAttack);
        v("MagicAttack", MagicAttack);
        v("Defense", Defense);
        v("MagicDefense", MagicDefense);
        v("Critical_hit", Critical_hit);
        v("HP", HP);
        v("strength", strength);
        v("agile", agile);
        v("intellect", intellect);
        v("stamina", stamina);
        v("Reward", Reward);
        v("Jin", Jin);
        v("Mu", Mu);
        v("Shui", Shui);
        v("Huo", Huo);
        v("Tu", Tu);
        v("JinDefense", JinDefense);
        v("ShuiDefense", ShuiDefense);
        v("HuoDefense", HuoDefense);
    }
};

// The table asset: every row in spreadsheet order.
class ExcelCharacterPropertyConfigManager : public engine::DataAsset {
public:
    std::vector<ExcelCharacterPropertyConfig> ExcelCharacterPropertyConfigArray;

    void Fields(engine::FieldVisitor& v) override {
        v("ExcelCharacterPropertyConfigArray", ExcelCharacterPropertyConfigArray);
    }
};

}  // namespace Data
