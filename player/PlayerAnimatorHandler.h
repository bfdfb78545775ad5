#pragma once
#include "character/AnimatorHandler.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class InputHandler;
class PlayerManager;

// The player's animator handler: each event does the base's bookkeeping first, then applies the
// event to the player's components: the combo window as buff 6002, invincibility and parry windows,
// move and rotate permission, the bow state of the attacker and the victim's reaction.
class PlayerAnimatorHandler : public AnimatorHandler {
public:
    engine::Ref<PlayerManager> _PlayerManager;
    engine::Ref<::InputHandler> InputHandler;
    engine::Vector3 velocity;

    // Takes the manager's animator and input handler; rotation is allowed from the start.
    void Init(PlayerManager* manager);

    static constexpr const char* ArrowPath = "Assets/AB/CommonPrefabs/Item/WoodArrow.prefab";

    void EnableCombo() override;
    void DisableCombo() override;
    void EnableInvincibility() override;
    void DisableInvincibility() override;
    void EnableParry() override;
    void DisableParry() override;
    void CanRotate() override;
    void StopRotate() override;
    void CanMove() override;
    void StopMove() override;
    void OpenShotFlag() override;
    void HandleUsingItem() override;
    void HandleBeExecuteEvent() override;
    void SetHoldArrowPower(int power) override;
    void ReSetHoldArrowPower() override;
    void ResetCanBeParry() override;
    void HandleAfterShotArrow() override;
    void HandleAfterParry() override;
    void ThrowWeapon() override {}
    // Takes an arrow from the pool into the right hand, unless one is already there.
    engine::Task<> TakeArrowFromPool() override;
    void ClearArrowAndAimState() override;

    void Fields(engine::FieldVisitor& v) override;

private:
    using AnimatorHandler::Init;
};
