#pragma once
#include <memory>
#include <string>

#include "data/ItemEnums.h"
#include "data/StatList.h"
#include "engine/core/DataAsset.h"

namespace GrimholdTest {

// Definition of any item; equipment derives from it.
class OdinDataItem : public engine::DataAsset {
public:
    static constexpr const char* LEFT_VERTICAL_GROUP = "Split/Left";
    static constexpr const char* STATS_BOX_GROUP = "Split/Left/Stats";
    static constexpr const char* GENERAL_SETTINGS_VERTICAL_GROUP = "Split/Left/General Settings/Split/Right";

    std::shared_ptr<engine::Asset> Icon;
    std::shared_ptr<engine::Asset> Prefab;
    int ID = 0;
    ::ItemType ItemType = ::ItemType::NORMAL;
    std::string ItemName;
    int ItemStackSize = 0;
    std::string UseItemAni;
    std::string Description;
    // Absent (null) unless the content gives one.
    std::shared_ptr<StatList> Requirements;

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace GrimholdTest
