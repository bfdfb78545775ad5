/*
 * Brings the player's current weapon into the hands: it loads the model, places the attachment
 * points, switches the animations and connects the hit volume to the attacker. Init stores the
 * manager and finds the hand slots that the later steps read. LoadWeaponOnSlot is a coroutine that
 * waits for the model before LoadRightWeapon searches it for a hit volume. ModelSkin shares no
 * state with this and switches body parts by their path below a root transform.
 */
#include "player/PlayerWeaponSlotManager.h"

#include "character/RangeDetection.h"
#include "character/SetRangeDetection.h"
#include "data/DataEquip.h"
#include "data/Weapon.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "player/PlayerAttacker.h"
#include "player/PlayerManager.h"

// Null both when the hand has no slot and when its slot has no override transform.
engine::Transform* PlayerWeaponSlotManager::RightHand_Override() const {
    return rightHandSlot_ ? rightHandSlot_->parentOverride.get() : nullptr;
}
engine::Transform* PlayerWeaponSlotManager::LeftHand_Override() const {
    return leftHandSlot_ ? leftHandSlot_->parentOverride.get() : nullptr;
}

void PlayerWeaponSlotManager::Init(PlayerManager* manager) {
    // Without a weapon nothing below runs, so the manager, animator and slots keep the values they
    // had.
    if (!HasWeapon) return;
    _playerManager = manager;
    engine::Animator* animator = manager ? manager->_Animator.get() : nullptr;
    UserAni = animator;
    if (animator) {
        // Wraps the controller the animator already uses, so the same states go on playing until a
        // weapon supplies its own controller.
        animatorOverrideController =
            std::make_shared<engine::AnimatorOverrideController>(animator->runtimeAnimatorController());
        animator->set_runtimeAnimatorController(animatorOverrideController);
    }
    // Has to precede the loop below, which reads the right slot found here.
    GetWeaponHolderSlot();
    // A hit volume the right hand carries itself (the bare hands) strikes until a weapon model
    // takes its key; it is wired like a model's.
    if (rightHandSlot_)
        for (auto* volume : rightHandSlot_->GetComponentsInChildren<SetRangeDetection>(true))
            if (volume->currConfig.isNeedRegister) WireVolume(volume, manager);
}

void PlayerWeaponSlotManager::GetWeaponHolderSlot() {
    // A slot with both flags counts as left and one with neither is passed over. If several slots
    // claim the same hand, the last one found is kept.
    for (auto* slot : GetComponentsInChildren<WeaponHolderSlot>(true)) {
        if (slot->isLeftHandSlot)
            leftHandSlot_ = slot;
        else if (slot->isRightHandSlot)
            rightHandSlot_ = slot;
    }
}

engine::Task<> PlayerWeaponSlotManager::LoadWeaponOnSlot(bool isLeft) {
    // The component may be destroyed while the model loads. This handle then reads as null, and
    // the test after the await ends the coroutine before a member is touched.
    engine::Ref<PlayerWeaponSlotManager> self(this);
    auto weapon = PlayerAttacker::RightWeaponOf(_playerManager.get());
    auto definition = PlayerAttacker::DefinitionOf(weapon);
    if (!definition) co_return;
    // Compares pointers, so only the very same weapon object skips the load. The offsets and the
    // steps after them are still applied again.
    if (weapon != rightCurrWeapon) {
        WeaponHolderSlot* slot = definition->isBow ? leftHandSlot_.get() : rightHandSlot_.get();
        if (slot) co_await slot->LoadWeaponModel(weapon, _playerManager.get());
        if (!self) co_return;
        rightCurrWeapon = weapon;
    }
    if (leftHandSlot_ && leftHandSlot_->parentOverride) {
        leftHandSlot_->parentOverride->set_localPosition(definition->handOverridePosLeft);
        leftHandSlot_->parentOverride->set_localEulerAngles(definition->handOverrideRoLeft);
    }
    if (rightHandSlot_ && rightHandSlot_->parentOverride) {
        rightHandSlot_->parentOverride->set_localPosition(definition->handOverridePosRight);
        rightHandSlot_->parentOverride->set_localEulerAngles(definition->handOverrideRoRight);
    }
    // The flag chooses neither the weapon nor the slot, which come from RightWeaponOf and isBow.
    // It only picks this last step, and only the right-hand branch changes the animations.
    if (isLeft) {
        LoadLeftWeapon(_playerManager.get());
    } else {
        LoadRightWeapon(_playerManager.get());
        // A definition without its own controller leaves the previous weapon's in use.
        if (definition->Anim) {
            animatorOverrideController = definition->Anim;
            if (auto* animator = dynamic_cast<engine::Animator*>(UserAni.get()))
                animator->set_runtimeAnimatorController(animatorOverrideController);
        }
    }
}

void PlayerWeaponSlotManager::LoadRightWeapon(CharacterManger* user) {
    if (!rightHandSlot_ || !rightHandSlot_->currentWeaponModel) return;
    auto* volume = rightHandSlot_->currentWeaponModel->GetComponentInChildren<SetRangeDetection>(true);
    // Stored before the null test, so a model without a hit volume clears the reference to the
    // previous one.
    rightWeaponSetRangeDetection = volume;
    if (!volume) return;
    // The key is set first so that it is already in place when Register runs.
    volume->currConfig.dmkey = RightHandWeaponKey;
    // The model lives in the hand, below the player's RangeDetection.
    volume->Register();
    WireVolume(volume, user);
}

void PlayerWeaponSlotManager::WireVolume(SetRangeDetection* volume, CharacterManger* user) {
    volume->DetectionUser = user;
    // Without an attacker the volume still gets its user, but no hit list is cleared.
    if (auto* attacker = _playerManager ? _playerManager->_PlayerAttacker.get() : nullptr) {
        volume->OnEnableDC.Add(attacker, &Attacker::ClearCurrHitEnemy);
        volume->OnDisEnableDC.Add(attacker, &Attacker::ClearCurrHitEnemy);
    }
}

void PlayerWeaponSlotManager::Fields(engine::FieldVisitor& v) {
    WeaponSlotManager::Fields(v);
    v("rightWeaponSetRangeDetection", rightWeaponSetRangeDetection);
    v("leftHandSlot", leftHandSlot_);
    v("rightHandSlot", rightHandSlot_);
}

void ModelSkin::SetSkin(const std::string& skinPath, bool isEquip) {
    // "Body/Head/Hat" splits at the last slash into the parent "Body/Head" and the name "Hat"; a
    // bare "Hat" is logged and ignored.
    auto slash = skinPath.rfind('/');
    if (slash == std::string::npos) {
        engine::Log::Error("ModelSkin: the skin path '{0}' has no parent", skinPath);
        return;
    }
    std::string parentPath = skinPath.substr(0, slash), skinName = skinPath.substr(slash + 1);
    engine::Log::Message("{0}", parentPath);
    engine::Transform* root = _Transform ? _Transform.get() : transform();
    engine::Transform* parent = root->Find(parentPath);
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        // The loop does not stop at a match, so children sharing the name switch together.
        if (child->gameObject()->name() == skinName) child->gameObject()->SetActive(isEquip);
    }
}

void ModelSkin::SetSkinOnly(const std::string& skinPath, bool isEquip) {
    auto slash = skinPath.rfind('/');
    if (slash == std::string::npos) {
        engine::Log::Error("ModelSkin: the skin path '{0}' has no parent", skinPath);
        return;
    }
    std::string parentPath = skinPath.substr(0, slash), skinName = skinPath.substr(slash + 1);
    engine::Transform* root = _Transform ? _Transform.get() : transform();
    engine::Transform* parent = root->Find(parentPath);
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        // With children A, B and C and the name B, true leaves only B on, while false turns B off
        // and both A and C on.
        child->SetActive(child->name() == skinName ? isEquip : !isEquip);
    }
}

void ModelSkin::SetSkin(const std::vector<std::string>& skinPaths, bool isEquip) {
    for (const auto& p : skinPaths) SetSkin(p, isEquip);
}
