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

// One hand slot: holds the model of a weapon, lent from the object pool and given back to it.
class WeaponHolderSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> parentOverride;
    bool isLeftHandSlot = false;
    bool isRightHandSlot = false;
    engine::Ref<engine::GameObject> currentWeaponModel;

    // Lends the model of weaponItem's definition and places it in the slot; the old model goes back
    // to the pool only once the new one is at hand, so a failed change keeps the old weapon.
    engine::Task<> LoadWeaponModel(std::shared_ptr<Weapon> weaponItem, CharacterManger* user);
    void UnloadWeapon();
    // Gives the current model back to the pool (or destroys one the pool did not lend) and forgets it.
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
