#pragma once
#include <utility>

// Item kinds and equipment slots, as authored in the definitions (stored as their integer values).
enum class ItemType : int { NORMAL = 0, TASK = 1, EQUIPABLE = 2 };

enum class EquipSlot : int {
    None = 0,
    Weapon = 1,
    Helmet = 2,
    Armour = 3,
    Arm_guards = 4,
    Pants = 5,
    Shoe = 6,
    Adornment = 7,
};

enum class ItemFunction : int {
    RecoverHp = 0,
    RecoverMp = 1,
    RecoverBuff = 2,
    RecoverExp = 3,
    RecoverMoney = 4,
    RecoverItem = 5,
    RecoverSkillPoint = 6,
    Equip = 7,
};

enum class WeaponProp : int { Attack = 0, Defense = 1 };

// The authored range of each enumeration: loading refuses other values.
constexpr std::pair<ItemType, ItemType> EnumRange(ItemType) {
    return {ItemType::NORMAL, ItemType::EQUIPABLE};
}
constexpr std::pair<EquipSlot, EquipSlot> EnumRange(EquipSlot) {
    return {EquipSlot::None, EquipSlot::Adornment};
}
constexpr std::pair<ItemFunction, ItemFunction> EnumRange(ItemFunction) {
    return {ItemFunction::RecoverHp, ItemFunction::Equip};
}
constexpr std::pair<WeaponProp, WeaponProp> EnumRange(WeaponProp) {
    return {WeaponProp::Attack, WeaponProp::Defense};
}
