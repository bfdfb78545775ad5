#include "data/DataTypes.h"

#include "data/AcceptAttackConfig.h"
#include "data/BuffHandleBase.h"
#include "data/DefinitionReader.h"
#include "data/EenmeyOtherConfig.h"
#include "data/EnemyAfterAttackConfig.h"
#include "data/OdinAllConfigOverview.h"
#include "data/PlayerAttackConfig.h"
#include "data/SoryItem.h"
#include "data/SpellItem.h"
#include "data/WeaponItem.h"

void RegisterDataTypes() {
    auto& registry = engine::DataAssetRegistry::Instance();
    registry.Register<GrimholdTest::OdinAllConfigOverview>("GrimholdTest.OdinAllConfigOverview");
    registry.Register<GrimholdTest::OdinDataCharacter>("GrimholdTest.OdinDataCharacter");
    registry.Register<GrimholdTest::OdinDataItem>("GrimholdTest.OdinDataItem");
    registry.Register<GrimholdTest::OdinDataEquipableItem>("GrimholdTest.OdinDataEquipableItem");
    registry.Register<GrimholdTest::OdinDataBuff>("GrimholdTest.OdinDataBuff");
    registry.Register<WeaponItem>("WeaponItem");
    registry.Register<AttackConfig>("AttackConfig");
    registry.Register<PlayerAttackConfig>("PlayerAttackConfig");
    registry.Register<AcceptAttackConfig>("AcceptAttackConfig");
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
}
