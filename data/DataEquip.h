#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Accessories.h"
#include "data/Armor.h"
#include "data/DataBase.h"
#include "data/ExcelEquipConfig.h"
#include "data/OdinDataEquipableItem.h"
#include "data/Weapon.h"
#include "engine/animation/AnimationClip.h"
#include "engine/task/Task.h"
#include "foundation/Singleton.h"

// Weapon, armour and accessory definitions by id, and the placeholder pieces that stand for an
// empty equipment slot. The inventory recognises a placeholder by identity (the same object), so
// the placeholders are made once per definition load.
class WeaponOtherConfig;

class DataEquip : public DataBase, public Singleton<DataEquip> {
public:
    std::map<int, std::shared_ptr<GrimholdTest::OdinDataEquipableItem>> AllEquipableConfigDic;
    std::map<int, std::shared_ptr<GrimholdTest::OdinDataEquipableItem>> ALLArmorConfig;
    std::map<int, std::shared_ptr<GrimholdTest::OdinDataEquipableItem>> ALLAccessoriesConfig;

    static constexpr int UnWeaponId = 10000;
    static constexpr int UnHelmetId = 20001;
    static constexpr int UnArmourId = 20002;
    static constexpr int UnArmGuardsId = 20003;
    static constexpr int UnPantsId = 20004;
    static constexpr int UnShoeId = 20005;
    static constexpr int UnAccessoriesId = 30000;

    std::shared_ptr<Weapon> unWeapon;
    std::shared_ptr<Armor> unHelmet;
    std::shared_ptr<Armor> unArmour;
    std::shared_ptr<Armor> unArm_guards;
    std::shared_ptr<Armor> unPants;
    std::shared_ptr<Armor> unShoe;
    std::shared_ptr<Accessories> unAccessories;

    static constexpr const char* WeaponClipConfigPath =
        "Assets/AB/Data/Config/ExcelWeaponAnimationClipConfig.asset";
    static constexpr int WeaponClipCount = 18;

    // Per weapon id, the 18 clips of its animation set in column order (null for an empty cell).
    std::map<int, std::vector<std::shared_ptr<engine::AnimationClip>>> WeaponAniClip;
    // Filled by nothing yet; kept for their users.
    std::map<int, std::vector<std::shared_ptr<engine::DataAsset>>> WeaponAttack;
    std::map<int, std::shared_ptr<::WeaponOtherConfig>> WeaponOtherConfig;

    bool isInit() const override { return isInit_; }
    void set_isInit(bool value) override { isInit_ = value; }
    // A repeated id within one table is logged and skipped (the first stays); a missing
    // placeholder definition fails the load.
    void Init(const GrimholdTest::OdinAllConfigOverview& data) override;
    void Clear() override {}

    // Weapons only.
    std::shared_ptr<GrimholdTest::OdinDataEquipableItem> GetEquipableConfigByID(int id) const;
    std::shared_ptr<GrimholdTest::OdinDataEquipableItem> GetArmorConfigByID(int id) const;
    std::shared_ptr<GrimholdTest::OdinDataEquipableItem> GetAccessoriesConfigByID(int id) const;

    // Fails when the table or one of its clips cannot be loaded, or when it repeats a weapon id.
    engine::Task<> InitWeaponClipAsync();
    // Null when the weapon has no clip row.
    const std::vector<std::shared_ptr<engine::AnimationClip>>* GetAnimationClipByID(int id) const;
    // Adds an event calling `functionName` at `fraction` of the clip's length.
    static void AddAnimationEvent(engine::AnimationClip* clip, const std::string& functionName,
                                  float fraction);
    engine::Task<> InitWeaponAttack() { co_return; }
    static bool WeaponIsBow(const Data::ExcelEquipConfig& row) { return row.EquipType == 2; }

    // Empties the store and drops the placeholders (tests and tools).
    void Reset();

private:
    bool isInit_ = false;
};
