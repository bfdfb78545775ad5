#include "data/ExcelTables.h"

#include "data/ExcelAccessoriesConfig.h"
#include "data/ExcelArmorConfig.h"
#include "data/ExcelBuffConfig.h"
#include "data/ExcelCastConfig.h"
#include "data/ExcelCharacterPropertyConfig.h"
#include "data/ExcelCommonArrtConfig.h"
#include "data/ExcelEquipConfig.h"
#include "data/ExcelGameSettingConfig.h"
#include "data/ExcelItemConfig.h"
#include "data/ExcelMosterAniOverConfig.h"
#include "data/ExcelMosterConfig.h"
#include "data/ExcelSkillConfig.h"
#include "data/ExcelWeaponAnimationClipConfig.h"
#include "data/ExcelWeaponConfig.h"
#include "engine/core/DataAsset.h"

void RegisterExcelTables() {
    auto& registry = engine::DataAssetRegistry::Instance();
    registry.Register<Data::ExcelAccessoriesConfigManager>("Data.ExcelAccessoriesConfigManager");
    registry.Register<Data::ExcelArmorConfigManager>("Data.ExcelArmorConfigManager");
    registry.Register<Data::ExcelBuffConfigManager>("Data.ExcelBuffConfigManager");
    registry.Register<Data::ExcelCastConfigManager>("Data.ExcelCastConfigManager");
    registry.Register<Data::ExcelCharacterPropertyConfigManager>("Data.ExcelCharacterPropertyConfigManager");
    registry.Register<Data::ExcelCommonArrtConfigManager>("Data.ExcelCommonArrtConfigManager");
    registry.Register<Data::ExcelEquipConfigManager>("Data.ExcelEquipConfigManager");
    registry.Register<Data::ExcelGameSettingConfigManager>("Data.ExcelGameSettingConfigManager");
    registry.Register<Data::ExcelItemConfigManager>("Data.ExcelItemConfigManager");
    registry.Register<Data::ExcelMosterAniOverConfigManager>("Data.ExcelMosterAniOverConfigManager");
    registry.Register<Data::ExcelMosterConfigManager>("Data.ExcelMosterConfigManager");
    registry.Register<Data::ExcelSkillConfigManager>("Data.ExcelSkillConfigManager");
    registry.Register<Data::ExcelWeaponAnimationClipConfigManager>(
        "Data.ExcelWeaponAnimationClipConfigManager");
    registry.Register<Data::ExcelWeaponConfigManager>("Data.ExcelWeaponConfigManager");
}
