#pragma once
#include <memory>
#include <string>
#include <vector>

#include "character/WeaponHolderSlot.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

class PlayerManager;
class SetRangeDetection;

// Puts the right-hand weapon's model into the hand that carries it (a bow in the left), places the
// hands' attachment points and wires the model's hit volume to the player's hit dealer.
class PlayerWeaponSlotManager : public WeaponSlotManager {
public:
    static constexpr const char* RightHandWeaponKey = "RightHandWeapon";

    std::shared_ptr<Weapon> leftCurrWeapon;
    std::shared_ptr<Weapon> rightCurrWeapon;
    engine::Ref<SetRangeDetection> leftWeaponSetRangeDetection;
    engine::Ref<SetRangeDetection> rightWeaponSetRangeDetection;
    engine::Ref<PlayerManager> _playerManager;

    virtual WeaponHolderSlot* leftHandSlot() const { return leftHandSlot_.get(); }
    virtual void set_leftHandSlot(WeaponHolderSlot* slot) { leftHandSlot_ = slot; }
    virtual WeaponHolderSlot* rightHandSlot() const { return rightHandSlot_.get(); }
    virtual void set_rightHandSlot(WeaponHolderSlot* slot) { rightHandSlot_ = slot; }
    engine::Transform* RightHand_Override() const;
    engine::Transform* LeftHand_Override() const;

    void Init(PlayerManager* manager);
    virtual void GetWeaponHolderSlot();
    engine::Task<> LoadWeaponOnSlot(bool isLeft);
    void LoadRightWeapon(CharacterManger* user) override;
    void DrainStaminaLightAttack() {}
    void DrainStaminaHeavyAttack() {}

    void Fields(engine::FieldVisitor& v) override;

private:
    // Hands `volume` to `user` and clears the attacker's hit list each time it opens and closes.
    void WireVolume(SetRangeDetection* volume, CharacterManger* user);

    engine::Ref<WeaponHolderSlot> leftHandSlot_;
    engine::Ref<WeaponHolderSlot> rightHandSlot_;
};

// Switches pieces of the character's body model on and off by child name.
class ModelSkin : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _Transform;

    void Awake() override { _Transform = transform(); }
    // "parent/path/SkinName": the direct children of parent/path named SkinName are switched.
    void SetSkin(const std::string& skinPath, bool isEquip);
    void SetSkin(const std::vector<std::string>& skinPaths, bool isEquip);

private:
    // As SetSkin, but every other child of the parent is switched the opposite way.
    void SetSkinOnly(const std::string& skinPath, bool isEquip);
};
