/*
 * Prepares an enemy's weapons: Init records the manager and animator, and LoadRightWeapon then
 * activates the chosen weapon, hides the others and connects their hit volumes to the attacker.
 */
#include "enemy/EnemyWeaponSlotManager.h"

#include "character/AnimatorHandler.h"
#include "character/SetRangeDetection.h"
#include "enemy/EnemyAttacker.h"
#include "enemy/SingleEnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

engine::Task<> EnemyWeaponSlotManager::Init(SingleEnemyManager* manager) {
    if (!HasWeapon || !manager) co_return;
    // Must come before the weapons load, because LoadRightWeapon finds the attacker through this
    // reference.
    _singleEnemyManager = manager;
    if (manager->_AnimatiorHandler)
        UserAni = static_cast<engine::Component*>(manager->_AnimatiorHandler->anim.get());
    LoadLeftWeapon(manager);
    LoadRightWeapon(manager);
}

void EnemyWeaponSlotManager::LoadRightWeapon(CharacterManger* user) {
    if (rightweaponInventory.empty()) return;
    const int count = static_cast<int>(rightweaponInventory.size());
    // With three weapons the valid indices are 0 to 2. An index of 3 or -1 makes held false for
    // each weapon, so all of them are hidden.
    const bool inRange = currentRightWeaponIdx >= 0 && currentRightWeaponIdx < count;
    if (!inRange)
        engine::Log::Warning("{0}: weapon index {1} is outside its {2} weapons; the enemy is unarmed",
                             gameObject()->name(), currentRightWeaponIdx, count);
    EnemyAttacker* attacker = _singleEnemyManager ? _singleEnemyManager->_EnemyAttacker.get() : nullptr;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* weapon = rightweaponInventory[i].get();
        if (!weapon) continue;
        const bool held = inRange && i == currentRightWeaponIdx;
        // Weapons that are not held are wired too, but only the held one registers its volume.
        if (auto* volume = weapon->GetComponent<SetRangeDetection>()) {
            volume->DetectionUser = user;
            volume->currConfig.dmkey = "RightHandWeapon";
            if (attacker) {
                // Clearing at both ends of a volume's active time keeps hits recorded in one swing
                // from carrying into the next.
                volume->OnEnableDC.Add(attacker, &EnemyAttacker::ClearCurrHitEnemy);
                volume->OnDisEnableDC.Add(attacker, &EnemyAttacker::ClearCurrHitEnemy);
            }
            if (held) volume->Register();
        }
        weapon->SetActive(held);
    }
}

void EnemyWeaponSlotManager::Fields(engine::FieldVisitor& v) {
    WeaponSlotManager::Fields(v);
    v("leftweaponInventory", leftweaponInventory);
    v("rightweaponInventory", rightweaponInventory);
    v("currentLeftWeaponIdx", currentLeftWeaponIdx);
    v("currentRightWeaponIdx", currentRightWeaponIdx);
}
