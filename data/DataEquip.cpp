/*
 * Keeps weapons, armour and accessories in three separate id tables and builds from them the seven
 * placeholder pieces for empty slots. Init fills the tables first, since the placeholders are made
 * from definitions found there. Weapon animation clips come from a separate asset through
 * InitWeaponClipAsync, which has to finish before GetAnimationClipByID can find a row. The lookups
 * by id are synchronous and return null for an unknown id without logging.
 */
#include "data/DataEquip.h"

#include <stdexcept>

#include "data/DefinitionKeys.h"
#include "data/ExcelWeaponAnimationClipConfig.h"
#include "data/OdinAllConfigOverview.h"
#include "engine/core/Log.h"
#include "foundation/AssetLoader.h"

namespace {

using Definition = GrimholdTest::OdinDataEquipableItem;
using Table = std::map<int, std::shared_ptr<Definition>>;

// The engine's text for an asset: its name and class.
std::string DisplayText(const Definition& d) {
    return d.name + " (" + d.ClassName() + ")";
}

// Unlike DefinitionKeys::AddUnique in the other stores, a repeated id here does not go through the
// key helper. With ids 5, 6, 5 the third emplace inserts nothing, so the message is logged and the
// first 5 stays. A null entry still goes to NotNull before its id is read.
void Fill(Table& table, const std::vector<std::shared_ptr<Definition>>& list,
          const GrimholdTest::OdinAllConfigOverview& data, const char* name, bool logAdded) {
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string field = std::string(name) + "[" + std::to_string(i) + "]";
        const Definition& d = DefinitionKeys::NotNull(list[i], data, field);
        if (table.emplace(d.ID, list[i]).second) {
            if (logAdded)
                engine::Log::Message("添加了武器：{0},{1}，{2}，", DisplayText(d), d.ID, d.ItemName);
        } else {
            engine::Log::Message("添加物品错误：{0},{1}", DisplayText(d), d.ItemName);
        }
    }
}

// The returned reference points at the definition owned by the table, so it must be used before
// the table is cleared. A missing id throws with the list name and the number: if 20003 is not in
// the armour table, the error names "AllArmorItem" and 20003.
const Definition& Placeholder(const Table& table, int id, const GrimholdTest::OdinAllConfigOverview& data,
                              const char* field) {
    auto it = table.find(id);
    if (it == table.end())
        throw DataLoadError(DefinitionKeys::Where(data, field) + ": no definition for the placeholder id " +
                            std::to_string(id));
    return *it->second;
}

}  // namespace

void DataEquip::Init(const GrimholdTest::OdinAllConfigOverview& data) {
    AllEquipableConfigDic.clear();
    ALLArmorConfig.clear();
    ALLAccessoriesConfig.clear();
    Fill(AllEquipableConfigDic, data.AllWeaponItem, data, "AllWeaponItem", true);
    Fill(ALLArmorConfig, data.AllArmorItem, data, "AllArmorItem", false);
    Fill(ALLAccessoriesConfig, data.AllAccessoriesItem, data, "AllAccessoriesItem", false);

    // Build all seven before replacing any, so a failure leaves the old ones in place.
    auto weapon =
        std::make_shared<Weapon>(Placeholder(AllEquipableConfigDic, UnWeaponId, data, "AllWeaponItem"));
    auto helmet = std::make_shared<Armor>(Placeholder(ALLArmorConfig, UnHelmetId, data, "AllArmorItem"));
    auto armour = std::make_shared<Armor>(Placeholder(ALLArmorConfig, UnArmourId, data, "AllArmorItem"));
    auto guards = std::make_shared<Armor>(Placeholder(ALLArmorConfig, UnArmGuardsId, data, "AllArmorItem"));
    auto pants = std::make_shared<Armor>(Placeholder(ALLArmorConfig, UnPantsId, data, "AllArmorItem"));
    auto shoe = std::make_shared<Armor>(Placeholder(ALLArmorConfig, UnShoeId, data, "AllArmorItem"));
    auto accessory = std::make_shared<Accessories>(
        Placeholder(ALLAccessoriesConfig, UnAccessoriesId, data, "AllAccessoriesItem"));
    // Assigning a shared_ptr does not throw, so once all seven locals exist the members change as
    // one set.
    unWeapon = weapon;
    unHelmet = helmet;
    unArmour = armour;
    unArm_guards = guards;
    unPants = pants;
    unShoe = shoe;
    unAccessories = accessory;
}

// Uses find and not operator[], which would insert a null entry for an unknown id and cannot be
// called on a const map.
static std::shared_ptr<Definition> Find(const Table& table, int id) {
    auto it = table.find(id);
    return it == table.end() ? nullptr : it->second;
}

std::shared_ptr<Definition> DataEquip::GetEquipableConfigByID(int id) const {
    return Find(AllEquipableConfigDic, id);
}
std::shared_ptr<Definition> DataEquip::GetArmorConfigByID(int id) const {
    return Find(ALLArmorConfig, id);
}
std::shared_ptr<Definition> DataEquip::GetAccessoriesConfigByID(int id) const {
    return Find(ALLAccessoriesConfig, id);
}

void DataEquip::Reset() {
    AllEquipableConfigDic.clear();
    ALLArmorConfig.clear();
    ALLAccessoriesConfig.clear();
    unWeapon.reset();
    unHelmet.reset();
    unArmour.reset();
    unArm_guards.reset();
    unPants.reset();
    unShoe.reset();
    unAccessories.reset();
    WeaponAniClip.clear();
    WeaponAttack.clear();
    WeaponOtherConfig.clear();
}

// Loads the clip table, then the clips one at a time, awaiting each. The local table pointer lives
// in the coroutine frame, so the row references and cell pointers below stay valid across every
// suspension.
engine::Task<> DataEquip::InitWeaponClipAsync() {
    auto table = co_await AssetLoader::LoadAssetAsync<Data::ExcelWeaponAnimationClipConfigManager>(
        WeaponClipConfigPath);
    if (!table)
        throw std::runtime_error(std::string("weapon clip table not loaded: ") + WeaponClipConfigPath);
    // Cleared only once the table has arrived, so a missing table leaves the earlier clips in
    // place.
    WeaponAniClip.clear();
    for (const auto& row : table->ExcelWeaponAnimationClipConfigArray) {
        // The order of this list fixes the index at which users find a clip: cells[k] must be
        // column Animation k, and the number of entries must match WeaponClipCount.
        const std::string* cells[WeaponClipCount] = {
            &row.Animation0,  &row.Animation1,  &row.Animation2,  &row.Animation3,  &row.Animation4,
            &row.Animation5,  &row.Animation6,  &row.Animation7,  &row.Animation8,  &row.Animation9,
            &row.Animation10, &row.Animation11, &row.Animation12, &row.Animation13, &row.Animation14,
            &row.Animation15, &row.Animation16, &row.Animation17};
        // Starts as 18 nulls, so skipping an empty cell keeps later clips at their column index. A
        // row with only Animation0 and Animation2 filled gives clips at 0 and 2 and null in the
        // other 16.
        std::vector<std::shared_ptr<engine::AnimationClip>> clips(WeaponClipCount);
        for (int k = 0; k < WeaponClipCount; ++k) {
            if (cells[k]->empty()) continue;
            clips[k] = co_await AssetLoader::LoadAssetAsync<engine::AnimationClip>(*cells[k]);
            if (!clips[k]) throw std::runtime_error("weapon clip not loaded: " + *cells[k]);
        }
        if (!WeaponAniClip.emplace(row.ID, std::move(clips)).second)
            throw std::runtime_error("weapon " + std::to_string(row.ID) + " has two clip rows");
    }
}

// The pointer leads into the map. It stays valid while other rows are added, but not after
// InitWeaponClipAsync or Reset clears the map.
const std::vector<std::shared_ptr<engine::AnimationClip>>* DataEquip::GetAnimationClipByID(int id) const {
    auto it = WeaponAniClip.find(id);
    return it == WeaponAniClip.end() ? nullptr : &it->second;
}

void DataEquip::AddAnimationEvent(engine::AnimationClip* clip, const std::string& functionName,
                                  float fraction) {
    if (!clip) return;
    engine::AnimationEvent event;
    event.functionName = functionName;
    // The fraction is not clamped: 0 is the start and 1 the end. A clip of length 2 with fraction
    // 0.25 gets its event at 0.5.
    event.time = clip->length * fraction;
    clip->AddEvent(event);
}
