/*
 * Indexes the overview's buffs by id for synchronous lookup. Unlike the character getters,
 * GetBuffByID never starts a load, so DataManager must have run Init before it is asked.
 */
#include "data/DataBuff.h"

#include "data/DefinitionKeys.h"
#include "data/OdinAllConfigOverview.h"
#include "engine/core/Log.h"

void DataBuff::Init(const GrimholdTest::OdinAllConfigOverview& data) {
    AllBuffConfigDic.clear();
    for (size_t i = 0; i < data.AllBuffs.size(); ++i) {
        const std::string field = "AllBuffs[" + std::to_string(i) + "]";
        const auto& entry = data.AllBuffs[i];
        // The map shares each definition with the overview; a bad second entry is reported under
        // "AllBuffs[1]".
        DefinitionKeys::AddUnique(AllBuffConfigDic, DefinitionKeys::NotNull(entry, data, field).Id, entry,
                                  data, field + ".Id");
    }
}

std::shared_ptr<GrimholdTest::OdinDataBuff> DataBuff::GetBuffByID(int id) const {
    auto it = AllBuffConfigDic.find(id);
    if (it != AllBuffConfigDic.end()) return it->second;
    // The authored text, replacement characters and unfilled braces included.
    engine::Log::Error("GetSkillByID�����ID��{ID}");
    return nullptr;
}
