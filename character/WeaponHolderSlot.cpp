/*
 * Swaps the weapon model shown in a hand slot. LoadWeaponModel clears the slot, looks up the
 * definition by EquipId, borrows a copy of its prefab from the pool, and then attaches it and
 * links it to the wielder. currentWeaponModel is the state that loading, hiding and destroying
 * share.
 */
#include "character/WeaponHolderSlot.h"

#include "character/CharacterManger.h"
#include "character/SetRangeDetection.h"
#include "data/DataEquip.h"
#include "data/Weapon.h"
#include "engine/assets/AssetReferences.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ik/AimSolver.h"
#include "foundation/PoolManager.h"

engine::Task<> WeaponHolderSlot::LoadWeaponModel(std::shared_ptr<Weapon> weaponItem, CharacterManger* user) {
    engine::Ref<CharacterManger> wielder(user);
    // The old model goes first: a change that then fails leaves the hand empty.
    UnloadWeaponAndDestory();
    // A null item simply empties the slot: the old model is already gone, and nothing is logged.
    if (!weaponItem) co_return;
    auto definition = DataEquip::Instance().GetEquipableConfigByID(weaponItem->EquipId);
    if (!definition) {
        engine::Log::Error("WeaponHolderSlot: no weapon definition {0}", weaponItem->EquipId);
        co_return;
    }
    // Stays null when the definition has no prefab path or the model cannot be borrowed; the
    // assignment at the end then records an empty slot.
    engine::GameObject* model = nullptr;
    if (definition->Prefab && !definition->Prefab->path.empty()) {
        auto tpl = engine::AssetReferences::Load<engine::GameObjectTemplate>(definition->Prefab->path);
        engine::GameObject* root = tpl ? tpl->Root() : nullptr;
        PoolManager* pool = PoolManager::Instance();
        if (!root)
            engine::Log::Error("WeaponHolderSlot: the model {0} cannot be loaded", definition->Prefab->path);
        else if (!pool)
            engine::Log::Error("WeaponHolderSlot: no PoolManager to lend the model {0}",
                               definition->Prefab->path);
        else
            model = pool->GetFromPool(root);
    }
    if (model) {
        model->transform()->SetParent(parentOverride ? parentOverride.get() : transform(), false);
        // Zeroing the local pose puts the model exactly on its parent, whatever pose the borrowed
        // copy came with. The scale is left alone.
        model->transform()->set_localPosition(engine::Vector3::zero());
        model->transform()->set_localRotation(engine::Quaternion::identity());
        // The volume is optional: a model without one on its own object is still held.
        if (auto* volume = model->GetComponent<SetRangeDetection>()) volume->DetectionUser = wielder.get();
        // A bow points the wielder's aim at its aim point (none when the model has no such child).
        if (definition->isBow && wielder)
            if (auto* aim = dynamic_cast<engine::AimSolver*>(wielder->_AimController.get()))
                aim->target = model->transform()->Find("WeaponAimTarget");
    }
    currentWeaponModel = model;
}

// Only hides the model. The reference is kept, so a later load or UnloadWeaponAndDestory can still
// destroy it.
void WeaponHolderSlot::UnloadWeapon() {
    if (currentWeaponModel) currentWeaponModel->SetActive(false);
}

void WeaponHolderSlot::UnloadWeaponAndDestory() {
    // The pointer is copied first, because the field is cleared before Destroy needs the object.
    engine::GameObject* model = currentWeaponModel.get();
    currentWeaponModel = nullptr;
    // Destroyed, not given back: the pool forgets a lent copy once it is gone.
    if (model) engine::Object::Destroy(model);
}

void WeaponHolderSlot::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("parentOverride", parentOverride);
    v("isLeftHandSlot", isLeftHandSlot);
    v("isRightHandSlot", isRightHandSlot);
    v("currentWeaponModel", currentWeaponModel);
}

void WeaponSlotManager::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v("HasWeapon", HasWeapon);
}
