#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace engine {
class AnimatorOverrideController;
class GameObject;
class Transform;
}  // namespace engine
class CharacterManger;
class Weapon;

// One hand slot: holds the model of a weapon, lent from the object pool.
class WeaponHolderSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> parentOverride;
    bool isLeftHandSlot = false;
    bool isRightHandSlot = false;
    engine::Ref<engine::GameObject> currentWeaponModel;

    // Destroys the model in the slot, then lends the model of weaponItem's definition and places it;
    // a change whose model cannot be had leaves the slot empty.
    engine::Task<> LoadWeaponModel(std::shared_ptr<Weapon> weaponItem, CharacterManger* user);
    void UnloadWeapon();
    // Destroys the current model and forgets it.
    void UnloadWeaponAndDestory();

    void Fields(engine::FieldVisitor& v) override;
};

// Base of the player's and the enemies' weapon-slot managers.
class WeaponSlotManager : public engine::Behaviour {
public:
    bool HasWeapon = false;
    engine::Ref<engine::Component> UserAni;
    // The controller the character's animator plays: its own graph with the weapon's clips.
    std::shared_ptr<engine::AnimatorOverrideController> animatorOverrideController;

    virtual void LoadLeftWeapon(CharacterManger* /*user*/) {}
    virtual void LoadRightWeapon(CharacterManger* /*user*/) {}

    void Fields(engine::FieldVisitor& v) override;
};
