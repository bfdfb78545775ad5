/*
 * Merges the overview's common items, armour, weapons and accessories into one map under their
 * base type. Init runs the four lists through AddAll into that map, so an id has to be unique
 * across all of them. GetItemByID then serves any kind of item.
 */
#include "data/DataItem.h"

#include "data/DefinitionKeys.h"
#include "data/OdinAllConfigOverview.h"
#include "engine/core/Log.h"

namespace {

template <class V>
void AddAll(std::map<int, std::shared_ptr<GrimholdTest::OdinDataItem>>& map,
            const std::vector<std::shared_ptr<V>>& list, const GrimholdTest::OdinAllConfigOverview& data,
            const char* name) {
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string field = std::string(name) + "[" + std::to_string(i) + "]";
        // Converting to the base pointer shares the object and does not copy it, so an armour
        // found here is the same object that the overview lists.
        std::shared_ptr<GrimholdTest::OdinDataItem> entry = list[i];
        DefinitionKeys::AddUnique(map, DefinitionKeys::NotNull(entry, data, field).ID, entry, data,
                                  field + ".ID");
    }
}

}  // namespace

void DataItem::Init(const GrimholdTest::OdinAllConfigOverview& data) {
    AllItemConfigDic.clear();
    AddAll(AllItemConfigDic, data.allCommonItem, data, "allCommonItem");
    AddAll(AllItemConfigDic, data.AllArmorItem, data, "AllArmorItem");
    AddAll(AllItemConfigDic, data.AllWeaponItem, data, "AllWeaponItem");
    AddAll(AllItemConfigDic, data.AllAccessoriesItem, data, "AllAccessoriesItem");
}

std::shared_ptr<GrimholdTest::OdinDataItem> DataItem::GetItemByID(int id) const {
    auto it = AllItemConfigDic.find(id);
    if (it == AllItemConfigDic.end()) {
        engine::Log::Message("不存在当前ID配置:{0}", id);
        return nullptr;
    }
    return it->second;
}
