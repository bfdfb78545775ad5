/*
 * Makes content types known by name: the table assets, the AnimationClip asset kind and the
 * definition classes that DefinitionReader creates from a "type" string. RegisterDataTypes fills
 * registries shared by the whole process, so it has to run before content using these names is
 * read. A clip goes through ReadClip, which takes the length and loop settings first and then
 * hands the event list to ReadClipEvents. One bad field refuses the clip as a whole, with the
 * reason left in the error string.
 */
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

// A clip asset: {"type": "AnimationClip", "length": 1.2, "loop": false, "events": [{"function":
// "GetTreasure", "time": 0.8}]}; an event may also carry "int", "float" and "string" arguments.
bool ReadClipEvents(const engine::Json& list, engine::AnimationClip& clip, std::string& error) {
    // Events are added to the clip one by one, so a failure at events[2] leaves the first two in
    // it; ReadClip then returns null and the half-filled clip is dropped.
    if (!list.is_array()) {
        error = "field 'events': expected an array";
        return false;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const engine::Json& e = list[i];
        std::string where = "events[" + std::to_string(i) + "]";
        if (!e.is_object() || !e.contains("function") || !e["function"].is_string() ||
            e["function"].get<std::string>().empty()) {
            error = where + ": needs a \"function\" name";
            return false;
        }
        engine::AnimationEvent event;
        event.functionName = e["function"].get<std::string>();
        // Refusing unknown keys and wrong value types here lets the value() calls below convert
        // without throwing. A whole number is fine for time or float, but 1.5 for int is refused.
        for (const auto& [key, value] : e.items()) {
            bool ok = key == "function" || (key == "string" && value.is_string()) ||
                      (key == "int" && value.is_number_integer()) ||
                      ((key == "time" || key == "float") && value.is_number());
            if (!ok) {
                error = where + ": field '" + key +
                        "' is not an event field (function, time, int, float, string)";
                return false;
            }
        }
        event.time = e.value("time", 0.0f);
        event.intParameter = e.value("int", 0);
        event.floatParameter = e.value("float", 0.0f);
        event.stringParameter = e.value("string", std::string());
        // Both ends count: with a length of 1.2, times 0 and 1.2 pass and 1.3 fails. An event
        // without a time sits at 0.
        if (!(event.time >= 0 && event.time <= clip.length)) {
            error = where + ": time outside the clip";
            return false;
        }
        clip.AddEvent(event);
    }
    return true;
}

std::shared_ptr<engine::Asset> ReadClip(const engine::AssetFile& /*file*/, const engine::Json* json,
                                        const engine::AssetRequest& /*request*/, std::string& error) {
    auto clip = std::make_shared<engine::AnimationClip>();
    for (const auto& [key, value] : json->items()) {
        if (key == "type" || key == "events") continue;
        // A length of 0 or below falls through to the error branch, as a wrongly typed value does.
        // Without a length key the AnimationClip default stays and bounds the events.
        if (key == "length" && value.is_number() && value.get<float>() > 0) {
            clip->length = value.get<float>();
        } else if (key == "loop" && value.is_boolean()) {
            clip->loop = value.get<bool>();
        } else {
            error = "field '" + key + "': not a clip field (length above 0, loop, events)";
            return nullptr;
        }
    }
    // After the length, which bounds the events' times.
    if (json->contains("events") && !ReadClipEvents((*json)["events"], *clip, error)) return nullptr;
    return clip;
}

}  // namespace

void RegisterDataTypes() {
    auto& registry = engine::DataAssetRegistry::Instance();
    RegisterExcelTables();
    // The guard keeps whichever reader is already registered under this name, including ReadClip
    // from an earlier call.
    if (!engine::AssetKinds::Has("AnimationClip")) engine::AssetKinds::Register("AnimationClip", ReadClip);
    // These strings are what a definition file writes as its "type", so changing one makes
    // existing files fail with an unknown type.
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

    // Slot types are checked by dynamic cast, so a derived class fits: an EnemyAttackConfig may
    // fill an AttackConfig slot, but a plain AttackConfig may not fill an EnemyAttackConfig slot.
    // Registering a type again just overwrites its entry.
    DefinitionReader::RegisterSlotType<GrimholdTest::OdinAllConfigOverview>();
    DefinitionReader::RegisterSlotType<GrimholdTest::OdinDataCharacter>();
    DefinitionReader::RegisterSlotType<GrimholdTest::OdinDataItem>();
    DefinitionReader::RegisterSlotType<GrimholdTest::OdinDataEquipableItem>();
    DefinitionReader::RegisterSlotType<GrimholdTest::OdinDataBuff>();
    // Listed as a slot type only; no class name is registered for it here.
    DefinitionReader::RegisterSlotType<BuffHandleBase>();
    DefinitionReader::RegisterSlotType<AttackConfig>();
    DefinitionReader::RegisterSlotType<PlayerAttackConfig>();
    DefinitionReader::RegisterSlotType<AcceptAttackConfig>();
    DefinitionReader::RegisterSlotType<EnemyAttackConfig>();
}
