/*
 * Packs the saveable components of one object into a JSON array and restores them from it by
 * position. Awake collects the components, and SetArchiveValue and GetInfo pass the array through
 * the static archive hooks. Nothing in the array names its owner, so a changed component order
 * hands records to the wrong components.
 */
#include "player/SaveEntity.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void SaveEntity::Awake() {
    saveables.clear();
    for (Saveable* s : GetComponents<Saveable>()) saveables.emplace_back(dynamic_cast<engine::Component*>(s));
}

Saveable* SaveEntity::SaveableAt(size_t i) const {
    return i < saveables.size() ? dynamic_cast<Saveable*>(saveables[i].get()) : nullptr;
}

nlohmann::json SaveEntity::PackageInfo() {
    nlohmann::json out = nlohmann::json::array();
    for (size_t i = 0; i < saveables.size(); ++i) {
        Saveable* s = SaveableAt(i);
        // A destroyed component still takes up a null element, so the records after it keep their
        // index.
        out.push_back(s ? s->PackageInfo() : nlohmann::json());
    }
    return out;
}

bool SaveEntity::ParseInfo(const nlohmann::json& obj, bool onRevive) {
    if (!obj.is_array()) {
        engine::Log::Message("unique_Id:{0},is not found", unique_Id);
        return false;
    }
    for (size_t i = 0; i < saveables.size() && i < obj.size(); ++i) {
        Saveable* s = SaveableAt(i);
        if (!s) continue;
        if (onRevive)
            s->ParseInfoOnRevive(&obj[i]);
        else
            s->ParseInfo(&obj[i]);
    }
    return true;
}

void SaveEntity::GetInfo() {
    if (!archiveLookup) return;
    const nlohmann::json* value = archiveLookup(unique_Id);
    if (value && !value->is_null()) ParseInfo(*value);
}

void SaveEntity::SetArchiveValue() {
    if (archiveStore) archiveStore(unique_Id, PackageInfo());
}

void SaveEntity::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("_SaveType", _SaveType);
    v("unique_Id", unique_Id);
}
