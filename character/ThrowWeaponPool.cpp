/*
 * Keeps thrown weapons by the instance ID of their master. AddThrowWeapon moves a weapon under
 * this object, and ReginWeapon attaches it to a hand and ends the entry.
 */
#include "character/ThrowWeaponPool.h"

#include "character/SetRangeDetection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void ThrowWeaponPool::AddThrowWeapon(engine::GameObject* master, SetRangeDetection* weapon) {
    if (!master || !weapon) return;
    weapon->transform()->SetParent(transform(), true);
    // There is one entry per master, so a later throw replaces the earlier one.
    ThrowWeapons[master->GetInstanceID()] = {master, weapon};
}

void ThrowWeaponPool::RemoveByGo(engine::GameObject* master) {
    if (master) ThrowWeapons.erase(master->GetInstanceID());
}

SetRangeDetection* ThrowWeaponPool::GetWeaponsByGo(engine::GameObject* master) {
    auto it = master ? ThrowWeapons.find(master->GetInstanceID()) : ThrowWeapons.end();
    if (it == ThrowWeapons.end() || !it->second.second) {
        engine::Log::Error("不存在当前角色的武器：{0}", master ? master->name() : std::string());
        return nullptr;
    }
    return it->second.second.get();
}

void ThrowWeaponPool::ReginWeapon(engine::GameObject* master, engine::Transform* hand) {
    SetRangeDetection* weapon = GetWeaponsByGo(master);
    if (!weapon) return;
    weapon->transform()->SetParent(hand, true);
    // The lookup leaves the entry in place, so it has to be dropped here.
    RemoveByGo(master);
}
