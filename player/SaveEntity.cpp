#include "player/SaveEntity.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

std::vector<Saveable*> SaveEntity::Saveables() const {
    // Looked up on use, in component order, so a saveable added after this entity still counts.
    return GetComponents<Saveable>();
}

nlohmann::json SaveEntity::PackageInfo() {
    nlohmann::json out = nlohmann::json::array();
    for (Saveable* s : Saveables()) out.push_back(s->PackageInfo());
    return out;
}

bool SaveEntity::ParseInfo(const nlohmann::json& obj, bool onRevive) {
    if (!obj.is_array()) {
        engine::Log::Message("unique_Id:{0},is not found", unique_Id);
        return false;
    }
    auto saveables = Saveables();
    for (size_t i = 0; i < saveables.size() && i < obj.size(); ++i) {
        if (onRevive)
            saveables[i]->ParseInfoOnRevive(&obj[i]);
        else
            saveables[i]->ParseInfo(&obj[i]);
    }
    return true;
}

void SaveEntity::GetInfo() {
    if (!archiveLookup) return;
    const nlohmann::json* value = archiveLookup(unique_Id);
    if (value && !value->is_null()) ParseInfo(*value);
}

void SaveEntity::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("_SaveType", _SaveType);
    v("unique_Id", unique_Id);
}
