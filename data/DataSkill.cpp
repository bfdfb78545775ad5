/*
 * Loads the skill table from its own asset and looks rows up by id. The Init without parameters
 * does the work; the one required by DataBase only throws.
 */
#include "data/DataSkill.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "foundation/AssetLoader.h"

void DataSkill::Init(const GrimholdTest::OdinAllConfigOverview& /*data*/) {
    throw std::logic_error("not implemented");
}

engine::Task<> DataSkill::Init() {
    auto table = co_await AssetLoader::LoadAssetAsync<Data::ExcelSkillConfigManager>(ConfigPath);
    if (!table) throw std::runtime_error(std::string("skill table not loaded: ") + ConfigPath);
    if (AllSkillConfigDic)
        AllSkillConfigDic->clear();
    else
        AllSkillConfigDic = std::make_unique<std::map<int, Data::ExcelSkillConfig>>();
    for (const auto& row : table->ExcelSkillConfigArray) {
        // The row is copied into the map, so the store does not depend on the loaded table staying
        // alive.
        if (!AllSkillConfigDic->emplace(row.ID, row).second)
            throw std::runtime_error("skill " + std::to_string(row.ID) + " is listed twice");
    }
}

// Before the first load the map pointer is null and every id counts as unknown. A returned pointer
// is valid until the next Init clears the map.
const Data::ExcelSkillConfig* DataSkill::GetSkillByID(int id) const {
    if (AllSkillConfigDic) {
        auto it = AllSkillConfigDic->find(id);
        if (it != AllSkillConfigDic->end()) return &it->second;
    }
    // The stored text, shared with the buff store, braces and all.
    engine::Log::Error("GetSkillByID�����ID��{ID}");
    return nullptr;
}
