#pragma once
#include <memory>
#include <string>

#include "data/CharacterProp.h"
#include "data/Faction.h"
#include "engine/core/DataAsset.h"

namespace GrimholdTest {

// Definition of a character (the player or an enemy kind).
class OdinDataCharacter : public engine::DataAsset {
public:
    // The character's template object ("Assets/AB/..." path in content).
    std::shared_ptr<engine::Asset> Prefab;
    int ID = 0;
    std::string Name;
    std::string Surname;
    int Age = 0;
    Faction CharacterFaction = Faction::None;
    bool IsHuge = false;
    CharacterProp Prop;

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace GrimholdTest
