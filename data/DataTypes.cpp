#include "data/DataTypes.h"

#include "data/AcceptAttackConfig.h"
#include "data/BuffHandleBase.h"
#include "data/DefinitionReader.h"
#include "data/EenmeyOtherConfig.h"
#include "data/EnemyAfterAttackConfig.h"
#include "data/EnemyAttackConfig.h"
#include "data/ExcelTables.h"
#include "data/OdinAllConfigOverview.h"
#include "data/PlayerAttackConfig.h"
#include "data/SoryItem.h"
#include "data/SpellItem.h"
#include "data/WeaponItem.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/AssetKinds.h"

namespace {

// A clip asset of the weapon clip table: {"type": "AnimationClip", "length": 1.2, "loop": false}.
std::shared_ptr<engine::Asset> ReadClip(const engine::AssetFile& /*file*/, const engine::Json* json,
                                        const engine::AssetRequest& /*request*/, std::string& error) {
    auto clip = std::make_shared<engine::AnimationClip>();
    for (const auto& [key, value] : json->items()) {
        if (key == "type") continue;
        if (key == "length" && value.is_number() && value.get<float>() > 0) {
            clip->length = value.get<float>();
        } else if (key == "loop" && value.is_boolean()) {
            clip->loop = value.get<bool>();
        } else {
            error = "field '" + key + "': not a clip field (length above 0, loop)";
            return nullptr;
        }
    }
    return clip;
}

}  // namespace

void RegisterDataTypes() {
    auto& registry = engine::DataAssetRegistry::Instance();
    RegisterExcelTables();
    if (!engine::AssetKinds::Has("AnimationClip")) engine::AssetKinds::Register("AnimationClip", ReadClip);
    registry.Register<GrimholdTest::OdinAllConfigOverview>("GrimholdTest.OdinAllConfigOverview");
    registry.Register<GrimholdTest::OdinDataCharacter>("GrimholdTest.OdinDataCharacter");
    registry.Register<GrimholdTest::OdinDataItem>("GrimholdTest.OdinDataItem");
    registry.Register<GrimholdTest::OdinDataEquipableItem>("GrimholdTest.OdinDataEquipableItem");
    registry.Register<GrimholdTest::OdinDataBuff>("GrimholdTest.OdinDataBuff");
    registry.Register<WeaponItem>("WeaponItem");
    registry.Register<AttackConfig>("AttackConfig");
    registry.Register<PlayerAttackConfig>("PlayerAttackConfig");
    registry.Register<AcceptAttackConfig>("AcceptAttackConfig");
    registry.Register<EnemyAttackConfig>("EnemyAttackConfig");
    registry.Register<EnemyAfterAttackConfig>("EnemyAfterAttackConfig");
    registry.Register<EenmeyOtherConfig>("EenmeyOtherConfig");
    registry.Register<SpellItem>("SpellItem");
    registry.Register<SoryItem>("SoryItem");

    DefinitionReader::RegisterSlotType<GrimholdTest::OdinAllConfigOverview>();
    DefinitionReader::RegisterSlotType<GrimholdTest::OdinDataCharacter>();
    DefinitionReader::RegisterSlotType<GrimholdTest::OdinDataItem>();
    DefinitionReader::RegisterSlotType<GrimholdTest::OdinDataEquipableItem>();
    DefinitionReader::RegisterSlotType<GrimholdTest::OdinDataBuff>();
    DefinitionReader::RegisterSlotType<BuffHandleBase>();
    DefinitionReader::RegisterSlotType<AttackConfig>();
    DefinitionReader::RegisterSlotType<PlayerAttackConfig>();
    DefinitionReader::RegisterSlotType<AcceptAttackConfig>();
    DefinitionReader::RegisterSlotType<EnemyAttackConfig>();
}
